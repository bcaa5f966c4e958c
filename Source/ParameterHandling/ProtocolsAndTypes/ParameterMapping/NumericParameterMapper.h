#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MappingFunctions.h"

namespace zq {

template <Arithmetic Value, Arithmetic Step = Int>
struct NumericParameterMappingFunctions {
    /// Required.
    Getter<Value> getValue;
    ElementGetter<Value> getValueWithIndex{};
    /// Required.
    Setter<Value> setValue;
    ElementSetter<Value> setValueWithIndex{};
    /// Gets a typed text as it is. Without it, typed texts are ignored.
    Setter<std::string> setValueFromString{};
    /// Required. It never gets a step of 0.
    Setter<Step> relativeChange;
    ElementSetter<Step> relativeChangeWithIndex{};
    Query mixedValueQuery = answerFalse;
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
    ElementGetter<bool> enabledQueryWithIndex{};
    Getter<std::string> accessibilityValueQuery{};
    /// Asked only for the formatters `custom` and `customOnly`.
    Getter<std::string> formattedValue{};
    Getter<ParameterUnit> unit{};
};

/// Binds a number. A value that `Value` cannot hold is clamped and truncated; one that is not finite is ignored.
template <Arithmetic Value, Arithmetic Step = Int>
class NumericParameterMapper final : public ParameterMapper<NumericMappable> {
public:
    using Functions = NumericParameterMappingFunctions<Value, Step>;
    using ParameterMapper::createParameterData;

    NumericParameterMapper(RawParameterID id, Functions mappingFunctions, NumericFormatterType formatterType,
                           ReplacementValues replacementValues = {})
        : ParameterMapper(id),
          functions_(std::move(mappingFunctions)),
          formatterType_(formatterType),
          replacementValues_(std::move(replacementValues)) {}

    ParameterData createParameterData(Int index) override {
        const Number value = callForIndex(index, functions_.getValue, functions_.getValueWithIndex);
        return NumericParameterData{
            .id = parameterID(),
            .hasMixedValue = functions_.mixedValueQuery(),
            .isVisible = functions_.visibilityQuery(),
            .isEnabled = callForIndex(index, functions_.enabledQuery, functions_.enabledQueryWithIndex),
            .index = index,
            .value = value,
            .formatterType = formatterType_,
            .replacementValues = replacementValues_,
            .formattedValue = formattedValue(),
            .accessibilityValue = callIfPresent(functions_.accessibilityValueQuery),
            .unit = callIfPresent(functions_.unit),
        };
    }

    void update(const NumericParameterChangeRequest& request) override {
        if (isAddressedBy(request) && request.value.isFinite())
            callForIndex(request.index, functions_.setValue, functions_.setValueWithIndex, request.value.as<Value>());
    }

    void update(const StringParameterChangeRequest& request) override {
        if (isAddressedBy(request) && functions_.setValueFromString)
            functions_.setValueFromString(request.value);
    }

    void change(const NumericParameterChangeRequest& request) override {
        if (const Step step = stepFrom(request.value); isAddressedBy(request) && step != 0)
            callForIndex(request.index, functions_.relativeChange, functions_.relativeChangeWithIndex, step);
    }

private:
    /// An integer type narrower than `Int` takes only what it holds exactly.
    static Step stepFrom(Number number) {
        if (!number.isFinite())
            return 0;
        if constexpr (std::is_floating_point_v<Step> || std::is_same_v<Step, Int>)
            return number.as<Step>();
        else
            return number.exactly<Step>().value_or(0);
    }

    std::string formattedValue() const {
        const bool isCustom =
            formatterType_ == NumericFormatterType::custom || formatterType_ == NumericFormatterType::customOnly;
        return isCustom && functions_.formattedValue ? functions_.formattedValue() : std::string();
    }

    Functions functions_;
    NumericFormatterType formatterType_;
    ReplacementValues replacementValues_;
};

} // namespace zq
