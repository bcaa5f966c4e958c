#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"

// The parameters that regions and cells both show in another scale than the host keeps them in. `map` is the
// interactor's `ParameterMappingCreator`, and `host` its region manager or clip properties.

namespace zq {

/// Drops the fraction of a float product, except where the product only just misses a whole number:
/// 0.53f * 100 is 52.999996, and whoever typed 53 expects to read 53.
inline Int truncatedProduct(float value, float factor) {
    const double product = static_cast<double>(value) * static_cast<double>(factor);
    return saturate<Int>(product + std::copysign(0.001, product));
}

inline Int roundedProduct(float value, float factor) {
    return saturate<Int>(std::round(value * factor));
}

/// A volume offset of 1 is 30 dB, and a step a tenth of a decibel.
template <class Creator>
void mapGain(const Creator& map, auto id, auto host, Setter<float> changeBy, typename Creator::NumericOptions options) {
    const auto get = [host] { return host->volumeOffset() * 30; };
    const auto set = [host](float decibels) { host->setVolumeOffset(decibels / 30); };
    const auto step = [changeBy](Int steps) { changeBy(saturate<float>(steps) / 300); };
    options.formatter = NumericFormatterType::dB;
    map.mapNumericParameter(id, get, set, step, options);
}

/// The same volume offset of 1 is a velocity offset of 99. `product` says what becomes of a fraction.
template <class Creator>
void mapVelocity(const Creator& map, auto id, auto host, Setter<float> changeBy, Int (*product)(float, float),
                 const typename Creator::NumericOptions& options) {
    const auto get = [host, product] { return product(host->volumeOffset(), 99); };
    const auto set = [host](Int velocity) { host->setVolumeOffset(saturate<float>(velocity) / 99); };
    const auto step = [changeBy](Int steps) { changeBy(saturate<float>(steps) / 99); };
    map.mapNumericParameter(id, get, set, step, options);
}

/// The switch that stands in for the menu of ways to follow the tempo.
template <class Creator>
void mapFollowTempo(const Creator& map, auto id, auto host, const typename Creator::BoolOptions& options) {
    const auto get = [host] { return host->followsTempo() > 0; };
    const auto set = [host](bool follows) { host->setFollowsTempo(follows ? 1 : 0); };
    map.mapBool(id, get, set, options);
}

/// It can be set but not stepped.
template <class Creator>
void mapOriginalTempo(const Creator& map, auto id, auto host, typename Creator::NumericOptions options) {
    const auto get = [host] { return saturate<float>(host->originalTempo()) / 10000; };
    const auto set = [host](float bpm) { host->setOriginalTempo(saturate<std::int32_t>(bpm * 10000)); };
    options.formatter = NumericFormatterType::twoDecimals;
    options.unit = ParameterUnit::bpm;
    map.mapNumericParameter(id, get, set, nullptr, options);
}

} // namespace zq
