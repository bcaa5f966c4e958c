#pragma once

#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// Answers, for one of the host's state identifiers, whether the selected objects disagree on that property and whether
/// it can be edited. A provider is a small value that is copied into the mappers and asked at every update.
template <class Provider>
concept MixedAndDisabledStateProvider = requires(const Provider provider, typename Provider::ParameterID id) {
    { provider.mixedState(id) } -> std::same_as<bool>;
    { provider.enabledState(id) } -> std::same_as<bool>;
};

struct MixedAndDisabledStateProviderNullObject {
    using ParameterID = Int;

    bool mixedState(ParameterID) const { return false; }
    bool enabledState(ParameterID) const { return true; }
};

} // namespace zq
