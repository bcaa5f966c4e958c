/*
 * Mixes colour layers from the bottom up and compares the relative luminances of the last two
 * results.
 */
#include "Support/Contrast.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>

namespace zq::test {

double contrast(const std::vector<Color>& layers, Appearance appearance) {
    // The mix starts as black, so a translucent first layer is darkened.
    std::array<double, 3> mix{};
    std::vector<double> luminances;
    for (const Color& layer : layers) {
        const QColor color = QColor::fromRgba(layer.resolve(appearance));
        const std::array<double, 3> channels{color.redF(), color.greenF(), color.blueF()};
        // The 0.05 that the ratio adds to both luminances is included here, so white on black
        // gives 1.05 / 0.05 = 21.
        double luminance = 0.05;
        for (std::size_t index = 0; const double weight : {0.2126, 0.7152, 0.0722}) {
            const double value = mix[index] = std::lerp(mix[index], channels[index], double{color.alphaF()});
            luminance += weight * (value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
            ++index;
        }
        luminances.push_back(luminance);
    }
    // A single layer has nothing beneath it to contrast with.
    if (luminances.size() < 2)
        return 1;
    const auto [darker, lighter] = std::minmax(luminances.back(), luminances.rbegin()[1]);
    return lighter / darker;
}

} // namespace zq::test
