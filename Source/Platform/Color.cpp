/*
 * Builds colour descriptions and turns them into packed values. Named colours keep just their name
 * until resolve() looks it up for an appearance, so later changes to a bundle show at the next
 * resolve.
 */
#include "ZQApplication/Platform/Color.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Numeric.h"

namespace zq {

namespace {
Argb channel(double fraction) {
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return saturate<std::uint8_t>(fraction * 255 + 0.5);
}
} // namespace

Color Color::argb(Argb light, Argb dark) {
    Color color;
    color.light_ = light;
    color.dark_ = dark;
    return color;
}

Color Color::rgb(double red, double green, double blue, double alpha) {
    return argb(channel(alpha) << 24 | channel(red) << 16 | channel(green) << 8 | channel(blue));
}

Color Color::named(std::string name) {
    Color color;
    color.name_ = std::move(name);
    return color;
}

Color Color::hostNamed(std::string name) {
    Color color = named(std::move(name));
    color.isHostColor_ = true;
    return color;
}

Color Color::opacity(double factor) const {
    Color color = *this;
    // Factors multiply, so 0.5 applied twice leaves 0.25.
    color.opacity_ *= factor;
    return color;
}

Argb Color::resolve(Appearance appearance) const {
    Argb value = appearance == Appearance::dark ? dark_ : light_;
    if (!name_.empty()) {
        auto found = isHostColor_ ? Bundle::main().color(name_, appearance) : std::nullopt;
        // A name found in neither bundle resolves to 0, which is fully transparent.
        value = (found ? found : Bundle::frameworkBundle().color(name_, appearance)).value_or(0);
    }
    // Only the alpha byte is scaled; the colour bits pass through unchanged.
    return channel((value >> 24) / 255.0 * opacity_) << 24 | (value & 0xffffff);
}

} // namespace zq
