/*
 * Connects one control surface assignment to a parameter store by adding a mapper for each
 * setting, caption and menu. Getters ask the assignment again at every read, and setters write
 * straight to it, so the mappers keep no copy of its values. Several settings are not stored as
 * such but derived: `Behaviors` works out the MIDI behavior, the destination and the resulting
 * behavior from the assignment's current state. Because one choice can change what another menu
 * offers, the two behavior setters mark each other's menu as outdated. `addAssignmentMappers`
 * builds a short-lived helper that adds the mappers group by group.
 */
#include "ZQApplication/MIDILearn/Engine/AssignmentMappings.h"

#include "ZQApplication/Host/ControlSurface/CSControlSurfaceController.h"
#include "ZQApplication/MIDILearn/Engine/AssignValueLabels.h"
#include "ZQApplication/MIDILearn/Engine/AssignmentTexts.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidBehavior.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentParameterID.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMappingCreator.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/NumberFormat.h"

namespace zq {
namespace {

using enum MIDILearnAssignmentParameterID;
using Assignment = std::shared_ptr<CSAssignment>;
using Creator =
    ParameterMappingCreator<Assignment, MixedAndDisabledStateProviderNullObject, MIDILearnAssignmentParameterID>;
using Menu = std::vector<SelectableElement>;
using MidiBehavior = MIDILearnAssignmentMidiBehavior::Behavior;
using OrvidBehavior = MIDILearnAssignmentOrvidBehavior::Behavior;

// Limits for the numeric settings below. They are applied as `Int` before a value is narrowed to
// the type that the assignment's setter receives.
constexpr Int highestMIDIValue = 127;
constexpr Int lowestResolution = 2;
constexpr Int highestResolution = 9999;
constexpr Int largestIncrement = 327;

/// What an assignment's settings amount to at this moment.
struct Behaviors {
    explicit Behaviors(const CSAssignment& assignment)
        : midi(MIDILearnAssignmentMidiBehavior().behavior(assignment)),
          destination(MIDILearnAssignmentOrvidDestination().behavior(assignment)),
          orvid(MIDILearnAssignmentOrvidBehavior().behavior(assignment, midi, destination)) {}

    /// Settings that make no sense for the parameter show as custom on the MIDI side too.
    MidiBehavior effectiveMidi() const { return orvid == OrvidBehavior::custom ? MidiBehavior::custom : midi; }

    // The order of these members matters: `orvid` is computed from `midi` and `destination`, and
    // members are initialized in the order of their declaration. Moving `orvid` up would make it
    // read values that are not set yet.
    MidiBehavior midi;
    MIDILearnAssignmentOrvidDestination::Behavior destination;
    OrvidBehavior orvid;
};

// Menus

Menu portMenu(const CSControlSurfaceController& controller) {
    Menu menu;
    for (const MIDIPortInfo& port : controller.MIDIInPorts()) {
        // A port whose index is negative or too large for `TMidiPortIndex` is left out, because
        // the cast below would turn it into the index of some other port.
        if (port.index >= 0 && std::in_range<TMidiPortIndex>(port.index))
            menu.push_back(
                SelectableItem<TMidiPortIndex>{.value = static_cast<TMidiPortIndex>(port.index),
                                               .label = AssignmentTexts::portLabel(port.fullName, port.isActive)});
    }
    // The choice that matches every port comes last, in a group of its own, and is there even when
    // the controller reports no ports.
    menu.push_back(SelectableItemGroup{
        .children = {SelectableItem<TMidiPortIndex>{
            .value = anyMIDIPort, .label = localized("Any MIDI Port", "Menu item: listen on every MIDI input")}}});
    return menu;
}

// Offers the MIDI behaviors that can be picked from the assignment's present state. It uses the
// effective behavior, so an assignment that is custom on the parameter's side is treated as custom
// here too.
Menu midiBehaviorMenu(const CSAssignment& assignment) {
    const MidiBehavior current = Behaviors(assignment).effectiveMidi();
    // The high four bits of a status byte are the message type and the low four the channel: 0x93
    // & 0xF0 is 0x90, a note-on, whatever the channel.
    const bool isNote = (assignment.midiStatus() & 0xF0) == 0x90;
    std::vector offered{MidiBehavior::continuous, MidiBehavior::relative, MidiBehavior::continuousToggle};
    // In these states the current behavior is the only entry, which replaces the three general
    // ones. A custom state still gets an item so that the selection has a label, but
    // `displayInMenu` keeps it from being offered as a choice.
    if ((current == MidiBehavior::toggle && isNote) || current == MidiBehavior::trigger ||
        current == MidiBehavior::custom)
        offered = {current};

    Menu menu;
    for (const MidiBehavior behavior : offered)
        menu.push_back(
            SelectableItem<MidiBehavior>{.value = behavior,
                                         .label = MIDILearnAssignmentMidiBehavior::menuLabel(behavior),
                                         .labelWhenSelected = MIDILearnAssignmentMidiBehavior::shortLabel(behavior),
                                         .displayInMenu = behavior != MidiBehavior::custom});
    return menu;
}

// What is offered depends on both the MIDI behavior and the destination, so this menu must be
// rebuilt when either changes. Custom can be displayed as the current value but not picked.
Menu orvidBehaviorMenu(const CSAssignment& assignment) {
    const Behaviors current(assignment);
    Menu menu;
    for (const OrvidBehavior behavior : MIDILearnAssignmentOrvidBehavior().behaviors(current.midi, current.destination))
        menu.push_back(SelectableItem<OrvidBehavior>{
            .value = behavior, .label = label(behavior), .displayInMenu = behavior != OrvidBehavior::custom});
    return menu;
}

Menu formatMenu() {
    using enum AssignValueFormat;
    Menu menu;
    // Unsigned stays in the list so that an assignment which has this format still finds its
    // label, but it is not shown as a choice.
    for (const AssignValueFormat format : {unsignedValue, twosComplement, onesComplement, signMagnitude})
        menu.push_back(SelectableItem<AssignValueFormat>{
            .value = format, .label = label(format), .displayInMenu = format != unsignedValue});
    return menu;
}

// Each item's value is the number that the host reports for a discrete step, and it is later
// written unchanged as an end of the range. A parameter that is not discrete gets an empty menu.
Menu discreteValueMenu(const CSAssignment& assignment) {
    Menu menu;
    if (assignment.paramIsDiscrete()) {
        assignment.iterateDiscreteValues([&](const std::string& text, const std::string&, float value) {
            menu.push_back(SelectableItem<float>{.value = value, .label = text});
        });
    }
    return menu;
}

// The range

/// One end of the parameter's range. The host has it both as a position from 0 to 1 and as a text.
struct RangeEnd {
    // Pointers to the members for one end, so that `addRangeEnd` and the discrete menus can serve
    // the minimum and the maximum with the same code.
    float (CSAssignment::*position)() const;
    void (CSAssignment::*setPosition)(float);
    std::string (CSAssignment::*text)() const;
    void (CSAssignment::*setText)(const std::string&);
    std::string (CSAssignment::*unit)() const;
};

constexpr RangeEnd lowEnd{&CSAssignment::paramMin, &CSAssignment::setParamMin, &CSAssignment::paramMinValueString,
                          &CSAssignment::setParamMinValueString, &CSAssignment::paramMinUnitString};
constexpr RangeEnd highEnd{&CSAssignment::paramMax, &CSAssignment::setParamMax, &CSAssignment::paramMaxValueString,
                           &CSAssignment::setParamMaxValueString, &CSAssignment::paramMaxUnitString};

/// With as few decimals as it needs, and at most three.
std::string decimalText(float value) {
    // With a point as separator, "2.500" becomes "2.5", while "3.000" first becomes "3." and then
    // "3". Trimming zeros is right only because the text has decimals; a bare "100" would shrink
    // to "1".
    std::string text = formatDecimal(value, 3);
    text.erase(text.find_last_not_of('0') + 1);
    // The separator depends on the locale, so it is asked for rather than assumed, and it goes
    // only when no decimals are left behind it.
    if (const std::string separator = decimalSeparator(); text.ends_with(separator))
        text.resize(text.size() - separator.size());
    return text;
}

/// A number that is set is in the parameter's own units, but a step is a hundredth of its whole range.
void addRangeEnd(
    DefaultParameterStore& store, MIDILearnAssignmentParameterID id, const Assignment& assignment, RangeEnd end,
    const std::function<void()>& afterWriting = [] {}) {
    // The number read here is the position from 0 to 1, whereas the number written goes out as
    // text. The readable value and its unit come from the host, so code that reads a value and
    // sets it back must not treat the two as the same scale.
    const NumericParameterMappingFunctions<float> functions{
        .getValue = std::bind_front(end.position, assignment),
        .setValue =
            [=](float value) {
                std::invoke(end.setText, assignment, decimalText(value));
                afterWriting();
            },
        .relativeChange =
            [=](Int steps) {
                // Three steps up from 0.5 give 0.53. Five steps up from 1 give 1.05, which is
                // clamped back to 1.
                const float position = std::invoke(end.position, assignment) + static_cast<float>(steps) / 100;
                // NaN compares false with everything, so a clamp cannot be relied on to bring it
                // into range; it is replaced by 0 before it could reach the assignment.
                std::invoke(end.setPosition, assignment, std::isnan(position) ? 0 : clamped(position, 0, 1));
                afterWriting();
            },
        .formattedValue = std::bind_front(end.text, assignment),
        .unit =
            [=] {
                const std::string unit = std::invoke(end.unit, assignment);
                return ParameterUnit{unit, unit};
            },
    };
    store.add(std::make_shared<NumericParameterMapper<float>>(id, functions, NumericFormatterType::customOnly));
}

/// The mappers that this adds hold the assignment, and are themselves held by `store`.
struct AssignmentMappings {
    DefaultParameterStore& store;
    const Assignment& assignment;
    // Declared last because its initializer uses the two references above. This helper holds only
    // references and must not outlive the call that creates it.
    Creator map{store, assignment, MixedAndDisabledStateProviderNullObject()};

    /// Makes a getter of a member of the assignment, or of a function that takes one.
    auto read(auto function) const {
        // The getter captures its own copy of the shared pointer, not `this`, since it is called
        // long after this helper is gone. `std::invoke` lets the same code take a member function
        // or a free function.
        return [assignment = assignment, function] { return std::invoke(function, *assignment); };
    }

    // Calls `function` directly with the assignment and the value, so it takes lambdas but not
    // member pointers. Setters that are plain members are handed to `map` instead.
    auto write(auto function) const {
        return [assignment = assignment, function](const auto& value) { function(*assignment, value); };
    }

    // The null setter makes the text read-only.
    void text(MIDILearnAssignmentParameterID id, auto function, const Creator::StringOptions& options = {}) const {
        map.mapStringParameter(id, read(function), nullptr, options);
    }

    /// A whole number whose every write, set or stepped, is clamped before it is narrowed.
    void steps(MIDILearnAssignmentParameterID id, auto get, auto set, Int lowest, Int highest,
               const Creator::NumericOptions& options = {}) const {
        // The getter may return a type other than `Int`, such as the float of `multiply`, so the
        // current value is brought into `Int` range before steps are added to it.
        const auto current = [get = read(get)] { return saturate<Int>(get()); };
        const auto setClamped = [set = write(set), lowest, highest](Int value) {
            set(clamped(value, lowest, highest));
        };
        // The addition saturates first so that a huge step cannot overflow, and the sum is then
        // clamped: a resolution of 9990 stepped by 20 gives 10010 and is stored as 9999.
        map.mapNumericParameter(
            id, current, setClamped, [=](Int step) { setClamped(saturatingAdd(current(), step)); }, options);
    }

    void addHeaders(const std::shared_ptr<CSControlSurfaceController>& controller) const;
    void addTrack() const;
    void addMidiBehavior() const;
    void addRange() const;
    void addResolution() const;
    void addOrvidBehavior() const;
    void addSwitches() const;
    void addDiscreteValues() const;
};

void AssignmentMappings::addHeaders(const std::shared_ptr<CSControlSurfaceController>& controller) const {
    text(orvidControlHeader, &CSAssignment::parameterName);
    // The subheader still shows its text for a key command, but is disabled.
    text(orvidControlSubheader, AssignmentTexts::orvidControlSubheader,
         {.isEnabled = read([](const CSAssignment& a) { return a.assignmentClass() != AssignClass::keyCommand; })});
    text(midiControlHeader, &CSAssignment::messageString);
    text(midiControlHeaderLong, AssignmentTexts::midiControlHeaderLong);
    text(midiControlSubheader, AssignmentTexts::midiControlSubheader);
    map.mapStringParameter(midiControllerName, &CSAssignment::controlName,
                           write([](CSAssignment& a, const std::string& name) {
                               // A name that merely repeats one of the control's own descriptions
                               // is stored as empty. The long header then keeps following the
                               // message instead of freezing today's text as a custom name.
                               const bool isDefaultName = name == a.messageStringLong() || name == a.shortValueChange();
                               a.setControlName(isDefaultName ? "" : name);
                           }));
    text(midiControlNamePlaceholder, &CSAssignment::shortValueChange);
    text(midiControllerViewHeader, AssignmentTexts::midiControllerViewHeader);
    // The menu closure shares ownership of the controller and asks it for the ports whenever the
    // menu is built, so a rebuilt menu reflects the ports of that moment.
    map.mapSelectionParameter(midiControllerPort, &CSAssignment::MIDIInput, &CSAssignment::setMIDIInput,
                              [controller] { return portMenu(*controller); });
    text(continuousRangeExplanation, AssignmentTexts::continuousRangeExplanation);
}

void AssignmentMappings::addTrack() const {
    // The two modes exclude each other, so one is left only by choosing the other.
    const auto choose = [this](void (CSAssignment::*setMode)()) {
        return write([setMode](CSAssignment& a, bool isChosen) {
            // Writing false does nothing, so the assignment is never left without one of the
            // modes.
            if (isChosen)
                (a.*setMode)();
        });
    };
    text(trackNumber, [](const CSAssignment& a) { return std::to_string(a.resultingTrackNumber()); });
    map.mapBool(trackModeIsFocusedTrack,
                read([](const CSAssignment& a) { return a.trackType() == AssignTrackType::selectedTrack; }),
                choose(&CSAssignment::setTrackTypeSelectedTrack));
    map.mapBool(trackModeIsPinnedToTrack, &CSAssignment::isPinnedToTrack,
                choose(&CSAssignment::setTrackTypePinnedToTrack),
                {.visibility = read(&CSAssignment::canBePinnedToTrack)});
}

void AssignmentMappings::addMidiBehavior() const {
    // Reads through `effectiveMidi`, so the selected value agrees with the one that
    // `midiBehaviorMenu` bases its items on.
    map.mapSelectionParameter(midiBehavior, read([](const CSAssignment& a) { return Behaviors(a).effectiveMidi(); }),
                              write([&store = store](CSAssignment& a, MidiBehavior behavior) {
                                  // The behavior is applied first and the other menu is marked
                                  // afterwards, as its items are derived from the new state. The
                                  // captured reference to the store stays valid because the store
                                  // holds this mapper.
                                  MIDILearnAssignmentMidiBehavior().apply(behavior, a);
                                  store.setMenuItemsNeedUpdate(orvidBehavior);
                              }),
                              read(midiBehaviorMenu));
    // The format says how relative messages encode their direction, so it is hidden in every other
    // value mode.
    map.mapSelectionParameter(
        relativeFormat, &CSAssignment::valueFormat, &CSAssignment::setValueFormat, formatMenu,
        {.visibility = read([](const CSAssignment& a) { return a.valueMode() == AssignValueMode::relative; })});
    text(relativeFormatExplanation, [](const CSAssignment& a) { return explanation(a.valueFormat()); });
}

void AssignmentMappings::addRange() const {
    // The two text parameters that use this are for writing only: they read as empty, and what is
    // typed goes to the host unparsed.
    const auto nothing = [] { return std::string(); };
    addRangeEnd(store, paramMin, assignment, lowEnd);
    map.mapStringParameter(paramMinValueString, nothing, lowEnd.setText);
    // The values count as unavailable only when the host has no text for both ends; one text is
    // enough to show them.
    map.mapBool(paramValuesUnavailable, read([](const CSAssignment& a) {
                    return a.paramMinValueString().empty() && a.paramMaxValueString().empty();
                }),
                nullptr);
    addRangeEnd(store, paramMax, assignment, highEnd);
    map.mapStringParameter(paramMaxValueString, nothing, highEnd.setText);
    // A second mapper for the low end that also moves the high end to 1 after every write, whether
    // the value was set or stepped. Use `paramMin` where the high end must stay as it is.
    addRangeEnd(store, paramMinForSetValue, assignment, lowEnd,
                [assignment = assignment] { assignment->setParamMax(1); });
    // A value of 200 becomes 127 and -5 becomes 0 before the narrowing to eight bits.
    steps(
        maxMIDIValue, &CSAssignment::maxMIDIValue,
        [](CSAssignment& a, Int value) { a.setMaxMIDIValue(saturate<std::uint8_t>(value)); }, 0, highestMIDIValue);
}

void AssignmentMappings::addResolution() const {
    // The assignment stores the opposite flag, so both the getter and the setter negate it.
    map.mapBool(useGlobalResolution, read([](const CSAssignment& a) { return !a.useLocalResolution(); }),
                write([](CSAssignment& a, bool usesGlobal) { a.setUseLocalResolution(!usesGlobal); }));
    // This edits the assignment's own `resolution`. The limits of 2 and 9999 both fit into the 16
    // bits of its setter, so narrowing after the clamp loses nothing.
    steps(globalResolution, &CSAssignment::resolution,
          [](CSAssignment& a, Int value) { a.setResolution(saturate<std::int16_t>(value)); }, lowestResolution,
          highestResolution, {.unit = ParameterUnit::steps});
}

void AssignmentMappings::addOrvidBehavior() const {
    map.mapSelectionParameter(orvidBehavior, read([](const CSAssignment& a) { return Behaviors(a).orvid; }),
                              write([&store = store](CSAssignment& a, OrvidBehavior behavior) {
                                  // The destination is worked out before `apply` runs, so it
                                  // describes the assignment as it was when the choice was made.
                                  MIDILearnAssignmentOrvidBehavior().apply(behavior, a, Behaviors(a).destination);
                                  // A pick can make sense of a custom assignment, which then has MIDI behaviours again.
                                  store.setMenuItemsNeedUpdate(midiBehavior);
                              }),
                              read(orvidBehaviorMenu));
    // The same behavior as a read-only number, for readers that need its raw value rather than a
    // menu item.
    map.mapNumericParameter(selectedOrvidBehavior,
                            read([](const CSAssignment& a) { return rawValue(Behaviors(a).orvid); }), nullptr, nullptr,
                            {.formatter = NumericFormatterType::index});
    // The assignment keeps this as a float, but it is edited in whole steps. The range is
    // symmetric, so a negative value and 0 are accepted too.
    steps(incrementBy, &CSAssignment::multiply,
          [](CSAssignment& a, Int value) { a.setMultiply(saturate<float>(value)); }, -largestIncrement,
          largestIncrement, {.unit = ParameterUnit::steps});
}

void AssignmentMappings::addSwitches() const {
    map.mapBool(keyRepeat, &CSAssignment::hasKeyRepeat, &CSAssignment::setHasKeyRepeat);
    // Every feedback type other than none reads as on. Switching on always stores automatic, which
    // replaces a more specific type that was set before.
    map.mapBool(midiFeedback, read([](const CSAssignment& a) { return a.feedbackType() != AssignFeedbackType::none; }),
                write([](CSAssignment& a, bool isOn) {
                    a.setFeedbackType(isOn ? AssignFeedbackType::automatic : AssignFeedbackType::none);
                }),
                {.visibility = read(&CSAssignment::isFeedbackPossible)});
    text(midiFeedbackText, AssignmentTexts::midiFeedbackText);
    // The range counts as inverted when its maximum lies below its minimum. A write swaps the ends
    // whatever value it carries: 0.2 to 0.8 becomes 0.8 to 0.2 and reads as on, and the next write
    // restores it. Equal ends read as off and a swap leaves them so.
    map.mapBool(invert, read([](const CSAssignment& a) { return a.paramMax() < a.paramMin(); }),
                write([](CSAssignment& a, bool) {
                    // Both ends are read before either is written; otherwise the first write would
                    // destroy the value that the second one needs.
                    const float low = a.paramMin();
                    const float high = a.paramMax();
                    a.setParamMax(low);
                    a.setParamMin(high);
                }));
    // A fixed selection with a single item and no setter, so there is nothing to change.
    map.mapSelectionParameter(
        triggerOrvidDestinationText, [] { return Int(0); }, nullptr,
        [] { return Menu{SelectableItem<Int>{.value = 0, .label = "Trigger"}}; });
    // Wrapping is no flag of its own but the choice between two value modes. Switching it off
    // always leads to relative, not to the mode that was set earlier.
    map.mapBool(wrapAround, read([](const CSAssignment& a) { return a.valueMode() == AssignValueMode::rotate; }),
                write([](CSAssignment& a, bool wraps) {
                    a.setValueMode(wraps ? AssignValueMode::rotate : AssignValueMode::relative);
                }));
}

void AssignmentMappings::addDiscreteValues() const {
    map.mapBool(hasDiscreteValues, &CSAssignment::paramIsDiscrete, nullptr);
    // These two write the same positions as the numeric range ends, only picked from a list. The
    // items come from the assignment, so the menus must be marked as outdated when its discrete
    // values change.
    map.mapSelectionParameter(paramMinDiscreteValue, lowEnd.position, lowEnd.setPosition, read(discreteValueMenu));
    map.mapSelectionParameter(paramMaxDiscreteValue, highEnd.position, highEnd.setPosition, read(discreteValueMenu));
}

} // namespace

void addAssignmentMappers(DefaultParameterStore& store, const std::shared_ptr<CSAssignment>& assignment,
                          const std::shared_ptr<CSControlSurfaceController>& controlSurfaceController) {
    // Lives only for this call. The mappers remain in the store and keep the assignment alive
    // through their own copies of the pointer.
    const AssignmentMappings mappings{store, assignment};
    mappings.addHeaders(controlSurfaceController);
    mappings.addTrack();
    mappings.addMidiBehavior();
    mappings.addRange();
    mappings.addResolution();
    mappings.addOrvidBehavior();
    mappings.addSwitches();
    mappings.addDiscreteValues();
    // Hidden as long as the assignment has no game controller button, which the host reports as an
    // empty text.
    mappings.text(gameControllerButton, &CSAssignment::gameControllerButton,
                  {.visibility = [assignment] { return !assignment->gameControllerButton().empty(); }});
}

} // namespace zq
