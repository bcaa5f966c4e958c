#pragma once

#include "ZQApplication/Inspectors/Chord/ChordStateProviders.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"

namespace zq {

/// Whether colour and loop can be mixed or disabled. They can in the chord inspector, but not in that of the groups.
enum class ColorAndLoopState { fromHost, alwaysPlain };

/// Registers count, colour, loop, position and length of the selected chord groups, under those cases of `ID`.
template <class ID>
void mapChordGroupParameters(DefaultParameterStore& store,
                             const std::shared_ptr<ZQMultiChordGroupManagerProtocol>& manager,
                             const SharedConverter& converter, ColorAndLoopState colorAndLoopState) {
    using Groups = ZQMultiChordGroupManagerProtocol;
    using State = TChordGroupParamID;
    using Provider = ZQMultiChordGroupMixedAndDisabledStateProvider;
    const ParameterMappingCreator<std::shared_ptr<Groups>, Provider, ID> map(store, manager, Provider{manager});
    const auto ifFromHost = [&](State id) {
        return colorAndLoopState == ColorAndLoopState::fromHost ? std::optional(id) : std::nullopt;
    };

    map.mapNumericParameter(ID::count, &Groups::count, nullptr, nullptr);
    map.mapNumericParameter(ID::color, &Groups::color, &Groups::setColor, nullptr,
                            {.stateID = ifFromHost(State::color), .formatter = NumericFormatterType::index});
    map.mapBool(ID::loop, &Groups::loop, &Groups::setLoop, {.stateID = ifFromHost(State::loop)});
    map.mapClockParameter(ID::position, &Groups::position, &Groups::setPosition, &Groups::setPositionRelative,
                          converter, {.stateID = State::position});
    map.mapLengthParameter(ID::length, &Groups::length, &Groups::setLength, &Groups::position,
                           &Groups::setLengthRelative, converter, {.stateID = State::length});
}

} // namespace zq
