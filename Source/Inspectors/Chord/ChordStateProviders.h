#pragma once

#include "Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "Host/Chord/ZQMultiHarmonyManager.h"

#include <memory>

namespace zq {

/// The `MixedAndDisabledStateProvider` over either of the host's two chord managers.
template <class Manager, class StateID>
struct ChordStateProvider {
    using ParameterID = StateID;

    std::shared_ptr<const Manager> instance;

    bool mixedState(StateID id) const { return instance->mixedStateForParamID(id); }
    bool enabledState(StateID id) const { return !instance->disabledStateForParamID(id); }
};

using ZQMultiHarmonyManagerMixedAndDisabledStateProvider = ChordStateProvider<ZQMultiHarmonyManager, THarmonyParamID>;
using ZQMultiChordGroupMixedAndDisabledStateProvider =
    ChordStateProvider<ZQMultiChordGroupManagerProtocol, TChordGroupParamID>;

} // namespace zq
