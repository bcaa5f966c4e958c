#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationService.h"
#include "ZQApplication/Host/ZQColorPaletteProvider.h"

namespace zq {

/// The palette indices of stems, and the colours of their icons. An inactive icon is muted.
struct StSpColorTool {
    /// -1 for a value that names no stem.
    static std::int32_t colorIndex(SourceSeparationStem stem, Appearance colorScheme = Appearance::light);
    static std::int32_t multiStemColorIndex(Appearance colorScheme = Appearance::light);

    static Color iconForegroundColor(SourceSeparationStem stem, Appearance colorScheme,
                                     const ZQColorPaletteProvider& colorProvider, bool isActive);
    static Color iconBackgroundColor(SourceSeparationStem stem, Appearance colorScheme,
                                     const ZQColorPaletteProvider& colorProvider, bool isActive);
    static Color submixIconForegroundColor(Appearance colorScheme, const ZQColorPaletteProvider& colorProvider,
                                           bool isActive);
    static Color submixIconBackgroundColor(Appearance colorScheme, const ZQColorPaletteProvider& colorProvider,
                                           bool isActive);

    /// A glyph keeps the colour of its light index in the dark appearance, slightly dimmed.
    static Color foregroundColor(std::int32_t lightIndex, Appearance colorScheme,
                                 const ZQColorPaletteProvider& colorProvider, bool isActive);
    static Color backgroundColor(std::int32_t index, const ZQColorPaletteProvider& colorProvider, bool isActive);
};

} // namespace zq
