#pragma once

#include <cstdint>
#include <string>

namespace zq {

enum class Appearance { light, dark };

/// Packed as 0xAARRGGBB.
using Argb = std::uint32_t;

/// A colour as models and views describe it. A named colour takes its value only when it is drawn, so it follows the
/// appearance. Named colours come from `Bundle`.
class Color {
public:
    /// Fully transparent.
    Color() = default;

    static Color clear() { return {}; }
    static Color argb(Argb value) { return argb(value, value); }
    static Color argb(Argb light, Argb dark);
    /// Components from 0 to 1.
    static Color rgb(double red, double green, double blue, double alpha = 1);
    /// From the library's colour table.
    static Color named(std::string name);
    /// From the host's bundle; the library's table stands in for names that the host does not define.
    static Color hostNamed(std::string name);

    static Color primary() { return named("primary"); }
    static Color secondary() { return named("secondary"); }
    /// For outlines and what is disabled: too faint for text that must be read.
    static Color tertiary() { return named("tertiary"); }
    /// The faintest that text may be.
    static Color tertiaryText() { return named("TertiaryTextColor"); }
    static Color accent() { return named("accent"); }
    static Color onAccent() { return named("onAccent"); }
    static Color destructive() { return named("destructive"); }
    static Color separator() { return named("separator"); }
    static Color windowBackground() { return named("windowBackground"); }
    static Color contentBackground() { return named("contentBackground"); }
    static Color secondarySystemFillColor() { return named("secondarySystemFill"); }

    Color opacity(double factor) const;

    /// Empty unless it is a named colour.
    const std::string& name() const { return name_; }
    Argb resolve(Appearance appearance) const;

    bool operator==(const Color&) const = default;

private:
    std::string name_;
    bool isHostColor_ = false;
    Argb light_ = 0;
    Argb dark_ = 0;
    double opacity_ = 1;
};

} // namespace zq
