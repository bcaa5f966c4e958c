#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MappingFunctions.h"

namespace zq {

struct StringParameterMappingFunctions {
    /// Required.
    Getter<std::string> getValue;
    ElementGetter<std::string> getValueWithIndex{};
    /// Required.
    Setter<std::string> setValue;
    ElementSetter<std::string> setValueWithIndex{};
    Query mixedValueQuery = answerFalse;
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
    ElementGetter<bool> enabledQueryWithIndex{};
    Getter<std::string> accessibilityValueQuery{};
};

/// Binds a text.
class StringParameterMapper final : public ParameterMapper<StringMappable> {
public:
    using Functions = StringParameterMappingFunctions;
    using ParameterMapper::createParameterData;

    StringParameterMapper(RawParameterID id, Functions mappingFunctions);

    ParameterData createParameterData(Int index) override;
    void update(const StringParameterChangeRequest& request) override;

private:
    Functions functions_;
};

struct BoolParameterMappingFunctions {
    /// Required.
    Getter<bool> getValue;
    ElementGetter<bool> getValueWithIndex{};
    /// Required.
    Setter<bool> setValue;
    ElementSetter<bool> setValueWithIndex{};
    Query mixedValueQuery = answerFalse;
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
    ElementGetter<bool> enabledQueryWithIndex{};
};

/// Binds a switch.
class BoolParameterMapper final : public ParameterMapper<BoolMappable> {
public:
    using Functions = BoolParameterMappingFunctions;
    using ParameterMapper::createParameterData;

    BoolParameterMapper(RawParameterID id, Functions mappingFunctions);

    ParameterData createParameterData(Int index) override;
    void update(const BoolParameterChangeRequest& request) override;

private:
    Functions functions_;
};

struct ActionParameterMappingFunctions {
    /// Required.
    Getter<std::string> getLabel;
    /// Required.
    std::function<void()> action;
    std::function<void(Int index)> actionWithIndex{};
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
};

/// Binds a button or a menu action, which has a label and no value.
class ActionParameterMapper final : public ParameterMapper<ActionMappable> {
public:
    using Functions = ActionParameterMappingFunctions;
    using ParameterMapper::createParameterData;
    using ParameterMapper::setParameterID;

    ActionParameterMapper(RawParameterID id, Functions mappingFunctions);

    ParameterData createParameterData(Int index) override;
    void triggerAction(const ActionParameterRequest& request) override;

private:
    Functions functions_;
};

} // namespace zq
