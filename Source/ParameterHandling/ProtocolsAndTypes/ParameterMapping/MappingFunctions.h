#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappable.h"

#include <functional>
#include <optional>

// The vocabulary of the mappers. A mapper knows nothing of the host: it reads and writes through a bundle of these
// functions, and caches no value. In a bundle, a function without a default may be left empty unless it is marked
// as required.

namespace zq {

template <class Value>
using Getter = std::function<Value()>;
template <class Value>
using Setter = std::function<void(Value)>;
/// The variants that address one element of the selection.
template <class Value>
using ElementGetter = std::function<Value(Int index)>;
template <class Value>
using ElementSetter = std::function<void(Int index, Value)>;

using Query = Getter<bool>;

inline bool answerTrue() {
    return true;
}

inline bool answerFalse() {
    return false;
}

/// Calls `forElement` when `index` names an element and the bundle has that variant, and else `forSelection`.
template <class Result, class... Args>
Result callForIndex(Int index, const std::function<Result(Args...)>& forSelection,
                    const std::type_identity_t<std::function<Result(Int, Args...)>>& forElement,
                    const std::type_identity_t<Args>&... args) {
    return index >= 0 && forElement ? forElement(index, args...) : forSelection(args...);
}

/// What `getter` answers; absent when it is empty.
template <class Value>
std::optional<Value> callIfPresent(const Getter<Value>& getter) {
    return getter ? std::optional(getter()) : std::nullopt;
}

/// The part of `Kind`, one of the `ParameterMappable` interfaces, that most mappers share.
template <class Kind>
class ParameterMapper : public Kind {
public:
    using Kind::createParameterData;

    Int parameterID() const override { return parameterID_; }
    ParameterData createParameterData() override { return this->createParameterData(-1); }

protected:
    explicit ParameterMapper(RawParameterID id) : parameterID_(id) {}

    void setParameterID(Int id) { parameterID_ = id; }
    /// A request for another parameter is ignored even when it does not come through a store.
    bool isAddressedBy(const auto& request) const { return request.parameterID == parameterID_; }

private:
    Int parameterID_;
};

} // namespace zq
