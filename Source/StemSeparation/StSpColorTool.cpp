/*
 * Chooses palette indices by stem and appearance, and turns them into icon colours through the
 * host's palette. Foregrounds start from the light index in both appearances, while backgrounds
 * use the index of the current one. Inactive icons bypass the palette and take a named muted
 * colour.
 */
#include "ZQApplication/StemSeparation/StSpColorTool.h"

#include "ZQApplication/StemSeparation/StemTraits.h"

namespace zq {

std::int32_t StSpColorTool::colorIndex(SourceSeparationStem stem, Appearance colorScheme) {
    return colorScheme == Appearance::dark ? traitsOf(stem).darkColorIndex : traitsOf(stem).lightColorIndex;
}

std::int32_t StSpColorTool::multiStemColorIndex(Appearance colorScheme) {
    // The light index, 19, is also what `StSpJob` gives to tracks that do not hold exactly one
    // stem.
    return colorScheme == Appearance::dark ? 43 : 19;
}

Color StSpColorTool::iconForegroundColor(SourceSeparationStem stem, Appearance colorScheme,
                                         const ZQColorPaletteProvider& colorProvider, bool isActive) {
    // The index is taken without the appearance and so defaults to light; the appearance passed on
    // affects only the opacity.
    return foregroundColor(colorIndex(stem), colorScheme, colorProvider, isActive);
}

Color StSpColorTool::iconBackgroundColor(SourceSeparationStem stem, Appearance colorScheme,
                                         const ZQColorPaletteProvider& colorProvider, bool isActive) {
    return backgroundColor(colorIndex(stem, colorScheme), colorProvider, isActive);
}

Color StSpColorTool::submixIconForegroundColor(Appearance colorScheme, const ZQColorPaletteProvider& colorProvider,
                                               bool isActive) {
    // An active submix icon in the dark appearance thus has a glyph of index 19 at opacity 0.85 on
    // a background of index 43.
    return foregroundColor(multiStemColorIndex(), colorScheme, colorProvider, isActive);
}

Color StSpColorTool::submixIconBackgroundColor(Appearance colorScheme, const ZQColorPaletteProvider& colorProvider,
                                               bool isActive) {
    return backgroundColor(multiStemColorIndex(colorScheme), colorProvider, isActive);
}

Color StSpColorTool::foregroundColor(std::int32_t lightIndex, Appearance colorScheme,
                                     const ZQColorPaletteProvider& colorProvider, bool isActive) {
    // Returns before the palette is asked, so the index does not matter for an inactive icon.
    if (!isActive)
        return Color::named("IconForegroundMutedColor");
    return colorProvider.selectionColorFor(lightIndex).opacity(colorScheme == Appearance::dark ? 0.85 : 1.0);
}

Color StSpColorTool::backgroundColor(std::int32_t index, const ZQColorPaletteProvider& colorProvider, bool isActive) {
    return isActive ? colorProvider.colorFor(index) : Color::named("IconBackgroundMutedColor");
}

} // namespace zq
