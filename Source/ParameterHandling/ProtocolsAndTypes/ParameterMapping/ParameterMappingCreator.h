#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ClockMappings.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MixedAndDisabledStateProvider.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/NumericParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ScalarParameterMappers.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectionParameterMapper.h"

namespace zq {

/// Registers an interactor's mappers, one call for each parameter:
///
///     map.mapNumericParameter(transpose, &Manager::transpose, &Manager::setTranspose, &Manager::changeTransposeBy,
///                             {.stateID = State::transpose, .visibility = isMidi, .unit = ParameterUnit::semitones});
///
/// Each getter, setter and relative change is either a member of the manager or a closure. A setter or change that is
/// `nullptr` does nothing. A number is clamped to the width of the member that it is passed to.
///
/// `Manager` is a shared pointer to the host's object, or a plain value of which each mapper gets its own copy. The
/// mappers keep nothing of the creator, which can be dropped after the set-up.
template <class Manager, MixedAndDisabledStateProvider StateProvider, Enumeration ParameterID>
class ParameterMappingCreator {
public:
    using StateID = typename StateProvider::ParameterID;

    // Mixed and enabled state come from the closure if there is one, else from the provider under `stateID`. With
    // neither, a parameter is never mixed and always enabled.

    struct BoolOptions {
        std::optional<StateID> stateID{};
        Query hasMixedValue{};
        Query visibility{};
        Query isEnabled{};
    };

    struct StringOptions {
        std::optional<StateID> stateID{};
        Query hasMixedValue{};
        Query visibility{};
        Query isEnabled{};
        Getter<std::string> accessibilityValue{};
    };

    struct NumericOptions {
        std::optional<StateID> stateID{};
        Query hasMixedValue{};
        Query visibility{};
        Query isEnabled{};
        NumericFormatterType formatter = NumericFormatterType::none;
        Getter<ParameterUnit> unit{};
        ReplacementValues replacementValues{};
        /// Without it, typed texts are ignored.
        Setter<std::string> setValueFromString{};
    };

    struct SelectionOptions {
        std::optional<StateID> stateID{};
        /// Makes the menu dynamic.
        Getter<SelectableElement> selectedItem{};
        Query hasMixedValue{};
        Query visibility{};
        Query isEnabled{};
        Getter<ParameterUnit> unit{};
    };

    struct ClockOptions {
        StateID stateID{};
        Query visibility{};
    };

    struct ActionOptions {
        Getter<std::string> label{};
        Query visibility{};
        Query isEnabled{};
    };

    ParameterMappingCreator(DefaultParameterStore& parameterStore, Manager manager,
                            std::optional<StateProvider> stateProvider = {})
        : store_(parameterStore), manager_(std::move(manager)), stateProvider_(std::move(stateProvider)) {}

    void mapBool(ParameterID id, auto get, auto set, const BoolOptions& options = {}) const {
        const Holder holder = hold();
        add<BoolParameterMapper>(id, withState(
                                         BoolParameterMappingFunctions{
                                             .getValue = getter<bool>(holder, get),
                                             .setValue = setter<bool>(holder, set),
                                         },
                                         options));
    }

    void mapStringParameter(ParameterID id, auto get, auto set, const StringOptions& options = {}) const {
        const Holder holder = hold();
        add<StringParameterMapper>(id, withState(
                                           StringParameterMappingFunctions{
                                               .getValue = getter<std::string>(holder, get),
                                               .setValue = setter<std::string>(holder, set),
                                               .accessibilityValueQuery = options.accessibilityValue,
                                           },
                                           options));
    }

    /// The value type is what `get` returns.
    template <Arithmetic Step = Int, class Get>
    void mapNumericParameter(ParameterID id, Get get, auto set, auto relativeChange,
                             const NumericOptions& options = {}) const {
        using Value = ValueOf<Get>;
        const Holder holder = hold();
        const NumericParameterMappingFunctions<Value, Step> functions{
            .getValue = getter<Value>(holder, get),
            .setValue = setter<Value>(holder, set),
            .setValueFromString = options.setValueFromString,
            .relativeChange = setter<Step>(holder, relativeChange),
            .unit = options.unit,
        };
        add<NumericParameterMapper<Value, Step>>(id, withState(functions, options), options.formatter,
                                                 options.replacementValues);
    }

    /// The value type is what `get` returns, and the items must carry values of that type.
    template <class Get>
    void mapSelectionParameter(ParameterID id, Get get, auto set, SelectableItemsQuery selectableItems,
                               const SelectionOptions& options = {}) const {
        using Value = ValueOf<Get>;
        const Holder holder = hold();
        const SelectionParameterMappingFunctions<Value> functions{
            .getValue = getter<Value>(holder, get),
            .setValue = setter<Value>(holder, set),
            .selectedItem = options.selectedItem,
            .selectableItemsQuery = std::move(selectableItems),
            .unit = options.unit,
        };
        add<SelectionParameterMapper<Value>>(id, withState(functions, options));
    }

    /// `relativeChange` gets the distance that a step would move the position which `get` answers.
    void mapClockParameter(ParameterID id, auto get, auto set, auto relativeChange,
                           SharedConverter clockAndLengthConverter, const ClockOptions& options) const {
        const Holder holder = hold();
        addClock(id,
                 clockMappingFunctions(getter<WClock>(holder, get), setter<WClock>(holder, set),
                                       setter<WSignedLength>(holder, relativeChange), clockAndLengthConverter),
                 ClockAnnouncementType::clock, options);
    }

    void mapLengthParameter(ParameterID id, auto get, auto set, auto startClock, auto relativeChange,
                            SharedConverter clockAndLengthConverter, const ClockOptions& options) const {
        const Holder holder = hold();
        addClock(id,
                 lengthMappingFunctions(getter<WLength>(holder, get), setter<WLength>(holder, set),
                                        getter<WClock>(holder, startClock),
                                        setter<WSignedLength>(holder, relativeChange), clockAndLengthConverter),
                 ClockAnnouncementType::length, options);
    }

    void mapActionParameter(ParameterID id, std::function<void()> action, const ActionOptions& options = {}) const {
        add<ActionParameterMapper>(id, ActionParameterMappingFunctions{
                                           .getLabel = options.label ? options.label : [] { return std::string(); },
                                           .action = std::move(action),
                                           .visibilityQuery = options.visibility ? options.visibility : answerTrue,
                                           .enabledQuery = options.isEnabled ? options.isEnabled : answerTrue,
                                       });
    }

private:
    /// Shared by the functions of one mapper.
    using Holder = std::shared_ptr<Manager>;

    template <class Get>
    using ValueOf = std::remove_cvref_t<typename std::conditional_t<
        std::is_member_pointer_v<Get>, std::invoke_result<Get, Manager&>, std::invoke_result<Get>>::type>;

    Holder hold() const { return std::make_shared<Manager>(manager_); }

    template <class Value, class Get>
    static Getter<Value> getter(const Holder& holder, Get get) {
        if constexpr (std::is_member_pointer_v<Get>)
            return [holder, get]() -> Value { return std::invoke(get, *holder); };
        else
            return get;
    }

    template <class Value, class Set>
    static Setter<Value> setter(const Holder& holder, Set set) {
        if constexpr (std::is_null_pointer_v<Set>)
            return [](const Value&) {};
        else if constexpr (std::is_member_object_pointer_v<Set>)
            return [holder, set](const Value& value) { std::invoke(set, *holder) = value; };
        else if constexpr (std::is_member_function_pointer_v<Set>)
            return [holder, set](const Value& value) { send(*holder, set, value); };
        else
            return set;
    }

    template <class Object, class Argument, class Value>
    static void send(Manager& manager, void (Object::*member)(Argument), const Value& value) {
        if constexpr (Arithmetic<Argument> && !std::is_same_v<Argument, Value>)
            std::invoke(member, manager, saturate<Argument>(value));
        else
            std::invoke(member, manager, value);
    }

    template <class Functions>
    Functions withState(Functions functions, const auto& options) const {
        if (stateProvider_ && options.stateID) {
            functions.mixedValueQuery = mixedQuery(*options.stateID);
            functions.enabledQuery = enabledQuery(*options.stateID);
        }
        if (options.hasMixedValue)
            functions.mixedValueQuery = options.hasMixedValue;
        if (options.visibility)
            functions.visibilityQuery = options.visibility;
        if (options.isEnabled)
            functions.enabledQuery = options.isEnabled;
        return functions;
    }

    Query mixedQuery(StateID id) const {
        return [provider = *stateProvider_, id] { return provider.mixedState(id); };
    }

    Query enabledQuery(StateID id) const {
        return [provider = *stateProvider_, id] { return provider.enabledState(id); };
    }

    void addClock(ParameterID id, const ClockParameterMappingFunctions& functions, ClockAnnouncementType announcement,
                  const ClockOptions& options) const {
        const BoolOptions state{.stateID = options.stateID, .visibility = options.visibility};
        add<ClockParameterMapper>(id, withState(functions, state), announcement, ClockFormatterType::detailed);
    }

    template <class Mapper>
    void add(ParameterID id, const auto&... arguments) const {
        store_.add(std::make_shared<Mapper>(id, arguments...));
    }

    DefaultParameterStore& store_;
    Manager manager_;
    std::optional<StateProvider> stateProvider_;
};

} // namespace zq
