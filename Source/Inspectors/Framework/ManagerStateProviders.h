#pragma once

#include <memory>

// The two `MixedAndDisabledStateProvider`s over one of the host's managers.

namespace zq {

/// Asks the manager both questions.
template <class Manager, class StateID>
struct ManagerStateProvider {
    using ParameterID = StateID;

    std::shared_ptr<const Manager> instance{};

    bool mixedState(StateID id) const { return instance->mixedStateForParamID(id); }
    bool enabledState(StateID id) const { return !instance->disabledStateForParamID(id); }
};

/// Never greys a row. A mapping that depends on the disabled state asks the manager itself.
template <class Manager, class StateID>
struct MixedOnlyStateProvider {
    using ParameterID = StateID;

    std::shared_ptr<const Manager> instance{};

    bool mixedState(StateID id) const { return instance->mixedStateForParamID(id); }
    bool enabledState(StateID) const { return true; }
};

} // namespace zq
