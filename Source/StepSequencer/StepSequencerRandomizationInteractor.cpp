/*
 * Ties the randomization state of a step sequencer to the controls of a popover. A changed value
 * is first limited, then compared with the stored one, and finally passed to `edit`, which changes
 * the state, reports it to the delegate and refreshes the controls. The delegate is held weakly,
 * and without it such edits are dropped. The kind of range control and the number formatters are
 * chosen once, at construction, from the state's edit mode, while visibility and labels are worked
 * out at each query.
 */
#include "ZQApplication/StepSequencer/StepSequencerRandomizationInteractor.h"

#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MidiParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/NumericParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ScalarParameterMappers.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectableItemsProvider.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectionParameterMapper.h"
#include "ZQApplication/Platform/Assert.h"
#include "ZQApplication/Platform/NumberFormat.h"
#include "ZQApplication/StepSequencer/EditModeTraits.h"

namespace zq {

namespace {

using Interactor = StepSequencerRandomizationInteractor;
using State = ZQStepSequencerRandomizationState;
using Library = ZQStepSequencerLibrary;
using IntegerMapper = NumericParameterMapper<Int>;

// Added to the popover's base height for each action that is enabled.
constexpr int buttonHeight = 34;

/// Text that does not start with an integer is ignored.
Setter<std::string> fromText(Setter<Int> set) {
    return [set = std::move(set)](const std::string& text) {
        if (const auto number = scanInteger(text))
            set(*number);
    };
}

} // namespace

/// A number of the state, with the limits that the state has for it.
struct Interactor::Field {
    Int (State::*get)() const;
    void (State::*set)(Int);
    // These two may be left null only for a field that goes straight to `setIfChanged`;
    // `setBounded` calls both without a check.
    Int (State::*lowest)() const = nullptr;
    Int (State::*highest)() const = nullptr;
};

Interactor::StepSequencerRandomizationInteractor(std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> delegate,
                                                 std::shared_ptr<State> state,
                                                 ZQStepSequencerRandomizationContext context,
                                                 std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter)
    : randomizationDelegate_(std::move(delegate)),
      state_(std::move(state)),
      context_(context),
      midiEventFormatter_(std::move(midiEventFormatter)) {
    mapProbability();
    mapMode();
    mapOffset();

    // Velocities are edited as MIDI events and the other ranges as plain numbers. Both functions
    // take the same arguments, so the choice is made once for the two bounds.
    const auto mapBound =
        state_->editMode() == EditMode::velocity ? &Interactor::mapVelocityBound : &Interactor::mapNumericBound;
    (this->*mapBound)(ID::rangeLowerBound, {&State::rangeLowerBound, &State::setRangeLowerBound,
                                            &State::minRangeLowerBound, &State::maxRangeLowerBound});
    (this->*mapBound)(ID::rangeUpperBound, {&State::rangeUpperBound, &State::setRangeUpperBound,
                                            &State::minRangeUpperBound, &State::maxRangeUpperBound});

    // All four actions are added in either context; their visibility queries decide which of them
    // appear.
    mapAction(ID::performRandomizePatternAll, Action::all);
    mapAction(ID::performRandomizePatternNotes, Action::notes);
    mapAction(ID::performRandomizePatternAutomation, Action::automation);
    mapAction(ID::performRandomizeRow, Action::row);
}

int Interactor::contentHeight() const {
    const int base = editModeTraits(state_->editMode()).baseHeight;
    const auto delegate = randomizationDelegate_.lock();
    // Whether an action is enabled is the delegate's to say, so without one no button is counted.
    if (!delegate)
        return base;
    const auto heightOf = [&](Action action) {
        return delegate->randomizationEnabled(action, state_->editMode()) ? buttonHeight : 0;
    };
    // In the row context the pattern actions take no room: a base of 108 gives 142 with the row's
    // button and 108 without it.
    if (context_ == ZQStepSequencerRandomizationContext::row)
        return base + heightOf(Action::row);

    const int firstSection = heightOf(Action::all);
    const int notes = heightOf(Action::notes);
    const int secondSection = notes + heightOf(Action::automation);
    // The gap exists only when there is a second section, and it is smaller when nothing stands
    // above it. On a base of 147, all three buttons give 147 + 34 + 20 + 68 = 269, notes alone
    // give 147 + 10 + 34 = 191, and the first button alone gives 181.
    const int sectionGap = secondSection == 0 ? 0 : firstSection == 0 ? 10 : 20;
    return base + firstSection + sectionGap + secondSection;
}

void Interactor::dismissPopover() {
    if (const auto delegate = randomizationDelegate_.lock())
        delegate->dismissPopover();
}

void Interactor::resetRandomizationState() {
    state_->reset();
    update();
}

void Interactor::mapProbability() {
    // The state has no limits for the probability, so they are applied here: 0 becomes 1 and 250
    // becomes 100. Typed text and relative steps use this setter too, and the saturating addition
    // keeps a huge step from overflowing before it is clamped.
    const auto set = [this](Int percent) {
        setIfChanged({&State::probability, &State::setProbability}, clamped(percent, 1, 100));
    };
    add(std::make_shared<IntegerMapper>(
        ID::probability,
        IntegerMapper::Functions{
            .getValue = [this] { return state_->probability(); },
            .setValue = set,
            .setValueFromString = fromText(set),
            .relativeChange = [this, set](Int step) { set(saturatingAdd(state_->probability(), step)); },
            .visibilityQuery = [this] { return state_->supportsProbability(); },
        },
        NumericFormatterType::percentage));
}

void Interactor::mapMode() {
    using Mode = ZQStepSequencerValueRandomizationMode;
    // The modes on offer depend on the delegate's sequencer configuration, so they are fetched at
    // each query.
    const auto items = [this] {
        const auto delegate = randomizationDelegate_.lock();
        return delegate ? SelectableItemsProvider<Mode>::selectableItems(delegate->sequencerConfig())
                        : std::vector<SelectableElement>();
    };
    // Unlike the numbers, a mode goes to `edit` without a comparison, so choosing the current mode
    // again is reported as well.
    add(std::make_shared<SelectionParameterMapper<Mode>>(
        ID::mode, SelectionParameterMappingFunctions<Mode>{
                      .getValue = [this] { return state_->valueMode(); },
                      .setValue = [this](Mode mode) { edit([&] { state_->setValueMode(mode); }); },
                      .selectableItemsQuery = items,
                      .visibilityQuery = [this] { return state_->supportsValueModes(); },
                  }));
}

void Interactor::mapOffset() {
    // The increment doubles as the lowest offset. With an increment of 5 and a maximum of 50, an
    // entered 2 becomes 5 and an entered 70 becomes 50.
    const auto set = [this](Int offset) {
        setBounded({&State::offset, &State::setOffset, &State::offsetIncrement, &State::maxOffset}, offset);
    };
    add(std::make_shared<IntegerMapper>(
        ID::offset,
        IntegerMapper::Functions{
            .getValue = [this] { return state_->offset(); },
            .setValue = set,
            .setValueFromString = fromText(set),
            .relativeChange = [this, set](Int step) { set(saturatingAdd(state_->offset(), step)); },
            .visibilityQuery = [this] { return hasValueMode(offsetValueMode); },
        },
        editModeTraits(state_->editMode()).offsetFormatter));
}

// Velocity bounds never cross, but ignore the state's limits.
void Interactor::mapVelocityBound(ID id, const Field& bound) {
    // The library works with 32-bit velocities, so a stored value outside that range is moved to
    // the nearest end of it.
    const auto velocity = [this, bound] { return saturate<std::int32_t>(valueOf(bound)); };
    // The formatter steps and parses whole event representations, so the current velocity is
    // wrapped in one for it.
    const auto event = [velocity] { return Library::current()->inspectorVelocityData(velocity()); };
    // Each bound stops at the other. In a range of 40 to 90, a lower bound of 100 becomes 90 and
    // an upper bound of 20 becomes 40.
    const auto setVelocity = [this, id, bound](Int value) {
        setIfChanged(bound, id == ID::rangeLowerBound ? std::min(value, state_->rangeUpperBound())
                                                      : std::max(value, state_->rangeLowerBound()));
    };
    const auto set = [setVelocity](ZQMidiEventRepresentation value) {
        setVelocity(Library::current()->velocity(value));
    };
    // The formatter first turns the steps into an increment, which the library then applies to the
    // current velocity. The result passes through `setVelocity`, so stepping cannot make the
    // bounds cross either.
    const auto step = [=, this](Int steps) {
        setVelocity(
            Library::current()->incrementVelocity(velocity(), midiEventFormatter_->incrementForObject(event(), steps)));
    };
    add(std::make_shared<MidiParameterMapper>(
        id,
        MidiParameterMapper::Functions{
            .getValue = event,
            .setValue = set,
            .setValueFromString =
                [=, this](const std::string& text) { set(midiEventFormatter_->objectForString(event(), text)); },
            .relativeChange = step,
            .visibilityQuery = [this] { return hasValueMode(rangeValueMode); },
        },
        true));
}

// Numeric bounds keep to their own limits, but may cross.
void Interactor::mapNumericBound(ID id, const Field& bound) {
    // The control works with shown values and the state with stored ones. If the difference is -2,
    // a stored 5 is shown as 3, and entering 4 stores 4 + 2 = 6. A relative change needs no
    // conversion, because a step is equally long on both scales.
    add(std::make_shared<IntegerMapper>(
        id,
        IntegerMapper::Functions{
            .getValue = [=, this] { return saturatingAdd(valueOf(bound), displayedMinusStored()); },
            .setValue = [=, this](Int shown) { setBounded(bound, saturatingSubtract(shown, displayedMinusStored())); },
            .relativeChange = [=, this](Int step) { setBounded(bound, saturatingAdd(valueOf(bound), step)); },
            .visibilityQuery = [this] { return hasValueMode(rangeValueMode); },
            .formattedValue = [=, this] { return boundText(valueOf(bound)); },
        },
        editModeTraits(state_->editMode()).rangeFormatter));
}

void Interactor::mapAction(ID id, Action action) {
    // The label is asked for at each query, since its wording depends on the delegate's
    // configuration as well as on the edit mode.
    const auto label = [this, action] {
        const auto delegate = randomizationDelegate_.lock();
        return delegate ? Library::current()->stepSequencerRandomizationActionString(action, state_->editMode(),
                                                                                     delegate->sequencerConfig())
                        : std::string();
    };
    const auto randomize = [this, action] {
        if (const auto delegate = randomizationDelegate_.lock())
            delegate->randomize(action, state_->editMode());
    };
    // The row's action is decided by the context alone, before the delegate is asked. When there
    // is a delegate, a pattern action shows only outside the row context and only if the delegate
    // enables it.
    const auto isVisible = [this, action] {
        const bool isForRow = context_ == ZQStepSequencerRandomizationContext::row;
        if (action == Action::row)
            return isForRow;
        const auto delegate = randomizationDelegate_.lock();
        return !delegate || (!isForRow && delegate->randomizationEnabled(action, state_->editMode()));
    };
    add(std::make_shared<ActionParameterMapper>(
        id, ActionParameterMapper::Functions{.getLabel = label, .action = randomize, .visibilityQuery = isVisible}));
}

Int Interactor::valueOf(const Field& field) const {
    return std::invoke(field.get, *state_);
}

void Interactor::setBounded(const Field& field, Int value) {
    // The limits are read from the state each time. When the lowest lies above the highest there
    // is no valid value, and the field is left alone; `std::clamp` must not be called with such
    // limits.
    const Int lowest = std::invoke(field.lowest, *state_);
    const Int highest = std::invoke(field.highest, *state_);
    if (lowest <= highest)
        setIfChanged(field, std::clamp(value, lowest, highest));
}

void Interactor::setIfChanged(const Field& field, Int value) {
    // An unchanged value causes neither a report nor a refresh. Stepping up from a probability of
    // 100, for instance, is clamped back to 100 and ends here.
    if (value != valueOf(field))
        edit([&] { std::invoke(field.set, *state_, value); });
}

// The delegate is locked before the change runs, so an edit is never made without being reported.
// The order matters: the delegate receives the state after the change, and the controls are
// refreshed last.
void Interactor::edit(const std::function<void()>& change) {
    if (const auto delegate = randomizationDelegate_.lock()) {
        change();
        delegate->updateRegionSessionState(*state_);
        update();
    }
}

// Offset and range compare the same stored mode with different values, so their controls are never
// visible together. Where value modes are not supported, neither is.
bool Interactor::hasValueMode(ZQStepSequencerValueRandomizationMode mode) const {
    return state_->supportsValueModes() && state_->valueMode() == mode;
}

// Octaves are shown as note names count them.
Int Interactor::displayedMinusStored() const {
    switch (state_->editMode()) {
    case EditMode::degreeOctave:
        // A stored 0 is shown as the start octave.
        return ZQNoteFormatter::startOctave;
    case EditMode::noteOctave:
        // A stored value equal to the library's lowest octave is shown as the start octave, and
        // higher ones count up from there.
        return saturatingSubtract(ZQNoteFormatter::startOctave, Library::current()->minOctave());
    default:
        return 0;
    }
}

std::string Interactor::boundText(Int bound) const {
    const auto library = Library::current();
    // Degree and step rate are the two modes whose range formatter is `customOnly` in the traits
    // table, and they are the ones that get a text here.
    if (state_->editMode() == EditMode::degree)
        return library->stepSequencerAbstractDegreeString(saturate<std::int32_t>(bound));

    const auto delegate = randomizationDelegate_.lock();
    if (!Assert::isTrue(state_->editMode() == EditMode::stepRate, "This edit mode has no value texts") || !delegate)
        return {};
    // For the step rate a bound is a position in this list of clock options and not a rate in
    // itself.
    const auto clocks = library->clockPerStepOptions(delegate->sequencerConfig(), delegate->clockConfig());
    // A position outside the list yields an empty text.
    const Number* clock = elementAt(clocks, bound);
    if (!clock)
        return {};
    // The clock is first converted to a playback speed, because the library's text is made for
    // speeds.
    return library->textForPlaybackSpeed(library->playbackSpeedForClock(clock->intValue(), delegate->clockConfig()),
                                         delegate->sequencerConfig());
}

} // namespace zq
