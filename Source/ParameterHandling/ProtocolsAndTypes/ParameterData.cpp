/*
 * Reads the fields that the snapshot kinds share, by visiting whichever alternative the record
 * holds. A visitor compiles only while each kind has a member of that name.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterData.h"

namespace zq {

Int ParameterData::id() const {
    return std::visit([](const auto& data) { return data.id; }, record);
}

bool ParameterData::hasMixedValue() const {
    // An action has this as a static constant, so it answers false.
    return std::visit([](const auto& data) { return data.hasMixedValue; }, record);
}

bool ParameterData::isVisible() const {
    return std::visit([](const auto& data) { return data.isVisible; }, record);
}

bool ParameterData::isEnabled() const {
    return std::visit([](const auto& data) { return data.isEnabled; }, record);
}

Int ParameterData::index() const {
    return std::visit([](const auto& data) { return data.index; }, record);
}

} // namespace zq
