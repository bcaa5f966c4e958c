/*
 * Connects the parameters of a cell inspector to getters, setters and relative changes of the
 * host's clip properties. setupParameters() makes one creator and passes it to a function for each
 * group, except the clock parameters, which build their own mappers. Visibility and enabled rules
 * are wrapped in closures that look up the answer whenever they are called, so they follow the
 * selection without being set up again. Many of these closures hold `this`, so the mappers must
 * not be used after the interactor is gone.
 */
#include "ZQApplication/Host/Cell/ClipTexts.h"
#include "ZQApplication/Inspectors/Cell/CellInspectorInteractor.h"
#include "ZQApplication/Inspectors/Playback/PlaybackMappings.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/EnumeratedItems.h"

// Which property of the host each parameter of a cell inspector stands for.

namespace zq {
namespace {

using enum CellParameterID;
using State = VantriClipParamID;
using Visibility = CellParameterVisibility;

// The braced lists passed in below give the compiler no type to deduce, so Value comes from the
// argument type of the text function.
template <class Value>
std::vector<SelectableElement> itemsFor(const std::vector<Value>& values, std::string (ClipTexts::*text)(Value) const) {
    std::vector<SelectableElement> items;
    const auto append = appendingItemsTo<Value>(items);
    for (const Value value : values) {
        const std::string label = std::invoke(text, ClipTexts::current(), value);
        // The label serves as the identifier too, so the identifiers of these menus change
        // whenever the texts do.
        append(label, value, label);
    }
    return items;
}

std::vector<SelectableElement> playModeItems() {
    return itemsFor({0, 1, 2}, &ClipTexts::textForPlayMode);
}

// The values come from the current texts object and not from a fixed list, so the choice of
// selectable quantizations stays with ClipTexts.
std::vector<SelectableElement> quantizationItems() {
    return itemsFor(ClipTexts::current()->userSelectable(), &ClipTexts::textForQuantization);
}

std::vector<SelectableElement> playFromItems() {
    return itemsFor({0, 1, 2, 3}, &ClipTexts::textForPlayFrom);
}

/// Sends the host the distance by which `step` changes the `current` length, with the step's lower bound if it has one.
void changeLength(const ClockAndLengthConverter& converter, WLength current, const ClockParameterChangeValue& step,
                  const auto& send) {
    // The converter yields the whole new length, while the host wants a difference. If a step
    // takes a length of 1000 to 760, the distance is -240. Both the step and the lower bound are
    // measured from Clock1111, so that they count from the same origin.
    const WSignedLength distance =
        converter.length(WClock::Clock1111, current, step.segmentForIndex(), step.value) - current;
    // Without a bound, `send` gets one argument and not a made-up minimum, so the host can tell
    // the two cases apart. Whatever is passed as `send` must accept both forms.
    if (step.lowerBound)
        send(distance, WLength(converter.signedLength(step.lowerBound->lengthParts(), WClock::Clock1111)));
    else
        send(distance);
}

} // namespace

void CellInspectorInteractor::setupParameters() {
    // The creator lives only until this function returns. Closures handed to it may capture `this`
    // or values, but not the creator itself.
    const Creator map(*this, clipProperties_, StateProvider{clipProperties_});
    setupGeneralParameters(map);
    setupPlayParameters(map);
    setupClockParameters();
    setupRecordParameters(map);
    setupQuantizeParameters(map);
    setupFlags(map);
}

void CellInspectorInteractor::setupGeneralParameters(const Creator& map) {
    // The name goes through the strategy and not through the clip properties. It therefore has no
    // state ID among its options, though its enabled rule still asks the clip about State::name.
    const auto getName = [this] { return interactorStrategy_->name(); };
    const auto setName = [this](const std::string& text) { interactorStrategy_->setName(text); };
    map.mapStringParameter(name, getName, setName,
                           {.visibility = when(&Visibility::isNameVisible), .isEnabled = whenEnabled(State::name)});
    // The null stands where other numeric parameters pass a relative change: a color index can be
    // set, but not stepped.
    map.mapNumericParameter(color, &Clip::displayColorIndex, &Clip::setDisplayColorIndex, nullptr,
                            {.stateID = State::color,
                             .visibility = when(&Visibility::isColorVisible),
                             .isEnabled = whenEnabled(State::color),
                             .formatter = NumericFormatterType::index});
    map.mapBool(mute, &Clip::muted, &Clip::setMuted,
                {.stateID = State::mute, .visibility = when(&Visibility::isMuteVisible)});
    map.mapBool(loop, &Clip::loops, &Clip::setLoops,
                {.stateID = State::loop, .visibility = when(&Visibility::isLoopVisible)});

    // Gain and velocity are two views of one host value, the volume offset. Both use the same
    // state ID and the same relative change, so a change to one must be weighed against the other.
    // No kind of cell offers both: gain belongs to audio, velocity to the other kinds.
    const auto changeVolumeOffset = std::bind_front(&Relative::setRelativeVolumeOffset, clipPropertiesRelative_);
    mapGain(map, gain, clipProperties_, changeVolumeOffset,
            {.stateID = State::volumeOffset, .visibility = when(&Visibility::isGainVisible)});
    mapVelocity(map, velocity, clipProperties_, changeVolumeOffset, truncatedProduct,
                {.stateID = State::volumeOffset, .visibility = when(&Visibility::isVelocityVisible)});
    map.mapNumericParameter(transpose, &Clip::semitoneTransposition, &Clip::setSemitoneTransposition,
                            stepping(&Relative::setRelativeSemitoneTransposition),
                            {.stateID = State::transpose,
                             .visibility = when(&Visibility::isTransposeVisible),
                             .isEnabled = whenEnabled(State::transpose),
                             .unit = ParameterUnit::semitones});
    map.mapNumericParameter(fineTune, &Clip::fineTune, &Clip::setFineTune, stepping(&Relative::setRelativeFineTune),
                            {.stateID = State::fineTune,
                             .visibility = when(&Visibility::isFineTuneVisible),
                             .isEnabled = whenEnabled(State::fineTune),
                             .unit = ParameterUnit::cent});
    // The items come from the host's menu source, so an enumerator that was left out gives an
    // empty menu here, not an error.
    map.mapSelectionParameter(dynamics, &Clip::compress, &Clip::setCompress,
                              enumeratedItems(menuEnumerators_.clipDynamics),
                              {.stateID = State::dynamics, .visibility = when(&Visibility::isDynamicsVisible)});
    map.mapSelectionParameter(gateTime, &Clip::gateLength, &Clip::setGateLength,
                              enumeratedItems(menuEnumerators_.clipGateTime),
                              {.stateID = State::gateTime, .visibility = when(&Visibility::isGateTimeVisible)});

    // Whatever can be reversed can also change its speed.
    const auto whenReversibleAndEnabled = [this](State id) {
        // The enabled state is part of the visibility here, so a disabled row disappears instead
        // of being greyed out. Since the test is on the reverse row, taking `reverse` out of a
        // parameter set hides `speed` as well.
        return [this, isEnabled = whenEnabled(id)] { return parameterVisibility_.isReverseVisible() && isEnabled(); };
    };
    map.mapBool(reverse, &Clip::reversed, &Clip::setReversed,
                {.stateID = State::reverse, .visibility = whenReversibleAndEnabled(State::reverse)});
    map.mapSelectionParameter(speed, &Clip::speed, &Clip::setSpeed, enumeratedItems(menuEnumerators_.clipSpeed),
                              {.stateID = State::speed,
                               .visibility = whenReversibleAndEnabled(State::speed),
                               .isEnabled = whenEnabled(State::speed)});

    // This menu and the toggle after it share State::followTempo but have separate visibility
    // rules. Keep the state ID the same in both, as they stand for the same host property.
    map.mapSelectionParameter(ondraAndFollowTempo, &Clip::followsTempo, &Clip::setFollowsTempo,
                              enumeratedItems(menuEnumerators_.followTempo),
                              {.stateID = State::followTempo,
                               .visibility = when(&Visibility::isOndraAndFollowTempoVisible),
                               .isEnabled = whenEnabled(State::followTempo)});
    mapFollowTempo(map, followTempo, clipProperties_,
                   {.stateID = State::followTempo, .visibility = when(&Visibility::isFollowTempoVisible)});
    // With a null setter the value is read-only, and without options it has no visibility rule of
    // its own.
    map.mapBool(isQuentaAvailable, &Clip::isQuentaAvailable, nullptr);
    mapOriginalTempo(map, originalTempo, clipProperties_,
                     {.stateID = State::originalTempo,
                      .visibility = when(&Visibility::isOriginalTempoVisible),
                      .isEnabled = whenEnabled(State::originalTempo)});
}

void CellInspectorInteractor::setupPlayParameters(const Creator& map) {
    map.mapSelectionParameter(playMode, &Clip::playMode, &Clip::setPlayMode, playModeItems,
                              {.stateID = State::playMode, .visibility = when(&Visibility::isPlayModeVisible)});
    map.mapSelectionParameter(qStart, &Clip::quantization, &Clip::setQuantization, quantizationItems,
                              {.stateID = State::qStart, .visibility = when(&Visibility::isQStartVisible)});
    map.mapSelectionParameter(qLoopStart, &Clip::playQuantizationMode, &Clip::setPlayQuantizationMode,
                              enumeratedItems(menuEnumerators_.playQuantizationMode),
                              {.stateID = State::qLoopStart, .visibility = when(&Visibility::isQLoopStartVisible)});
    map.mapSelectionParameter(playFrom, &Clip::playFrom, &Clip::setPlayFrom, playFromItems,
                              {.stateID = State::playFrom, .visibility = when(&Visibility::isPlayFromVisible)});
}

// The helper lambdas capture by reference, which is fine because they run only inside this
// function. The closures they store in the mappers outlive it, so those capture by value or hold
// `this`; a reference to a local there would dangle.
void CellInspectorInteractor::setupClockParameters() {
    using Get = WLength (Clip::*)() const;
    using Set = void (Clip::*)(WLength);
    const auto clip = clipProperties_;

    // An offset into the clip is shown as a position, as if the clip began with the song.
    const auto position = [&](Get get, Set set, void (Relative::*change)(WSignedLength)) {
        // Getter and setter must use the same origin to undo each other: an offset of 0 is shown
        // as Clock1111, and entering Clock1111 writes 0 back.
        const auto getClock = [clip, get] { return WClock::Clock1111 + std::invoke(get, clip); };
        const auto setClock = [clip, set](WClock clock) { std::invoke(set, clip, WLength(clock - WClock::Clock1111)); };
        return clockMappingFunctions(getClock, setClock, std::bind_front(change, clipPropertiesRelative_),
                                     clockAndLengthConverter_);
    };
    const auto length = [&](Get get, Set set,
                            void (CellInspectorInteractor::*change)(const ClockParameterChangeValue&)) {
        auto functions = lengthMappingFunctions(std::bind_front(get, clip), std::bind_front(set, clip), {}, {},
                                                clockAndLengthConverter_);
        // Lengths get their relative change from a method of the interactor, because a step must
        // first be turned into a distance from the current length and may carry a lower bound.
        functions.relativeChange = std::bind_front(change, this);
        return functions;
    };
    // Adds what all four clock parameters have in common. The queries must be set before
    // `functions` is moved into the mapper, as nothing assigned afterwards would reach it.
    const auto addClock = [&](CellParameterID id, ClockParameterMappingFunctions functions, State state, Rule rule,
                              Query isEnabled, ClockAnnouncementType announcement, ClockFormatterType formatter) {
        functions.mixedValueQuery = [clip, state] { return clip->mixedStateForParamID(state); };
        functions.visibilityQuery = when(rule);
        functions.enabledQuery = std::move(isEnabled);
        add(std::make_shared<ClockParameterMapper>(id, std::move(functions), announcement, formatter));
    };

    using As = ClockAnnouncementType;
    using Format = ClockFormatterType;
    // Start and cell length are enabled at all times, whereas loop start and loop length ask the
    // host whether they are disabled.
    addClock(start, position(&Clip::playFromOffset, &Clip::setPlayFromOffset, &Relative::setRelativePlayFromOffset),
             State::start, &Visibility::isStartVisible, answerTrue, As::clock, Format::detailed);
    addClock(loopStart,
             position(&Clip::loopSectionStart, &Clip::setLoopSectionStart, &Relative::setRelativeLoopSectionStart),
             State::loopStart, &Visibility::isLoopStartVisible, whenEnabled(State::loopStart), As::clock,
             Format::detailed);
    addClock(loopLength,
             length(&Clip::loopSectionLength, &Clip::setLoopSectionLength, &CellInspectorInteractor::changeLoopLength),
             State::loopLength, &Visibility::isLoopLengthVisible, whenEnabled(State::loopLength), As::length,
             Format::simple);
    addClock(cellLength, length(&Clip::clipLength, &Clip::setClipLength, &CellInspectorInteractor::changeCellLength),
             State::cellLength, &Visibility::isCellLengthVisible, answerTrue, As::length, Format::detailed);
}

// The current length is read when the step arrives, so successive steps build on what the host
// reports by then. The lambda forwards one or two arguments, depending on whether the step has a
// lower bound.
void CellInspectorInteractor::changeLoopLength(const ClockParameterChangeValue& step) {
    changeLength(*clockAndLengthConverter_, clipProperties_->loopSectionLength(), step,
                 [this](auto... arguments) { clipPropertiesRelative_->setRelativeLoopSectionLength(arguments...); });
}

// Works like changeLoopLength(), but both the length read and the length changed are those of the
// whole clip.
void CellInspectorInteractor::changeCellLength(const ClockParameterChangeValue& step) {
    changeLength(*clockAndLengthConverter_, clipProperties_->clipLength(), step,
                 [this](auto... arguments) { clipPropertiesRelative_->setRelativeClipLength(arguments...); });
}

void CellInspectorInteractor::setupRecordParameters(const Creator& map) {
    // The menu is given as a function because its items depend on the selection: recordingItems()
    // looks for audio cells each time it runs.
    map.mapSelectionParameter(recording, &Clip::cellRecordingMode, &Clip::setCellRecordingMode,
                              [this] { return recordingItems(); },
                              {.stateID = State::recording, .visibility = when(&Visibility::isRecordingVisible)});
    map.mapSelectionParameter(
        recordingLength, &Clip::cellRecordingAutomaticLengthCombinedMode,
        &Clip::setCellRecordingAutomaticLengthCombinedMode, enumeratedItems(menuEnumerators_.cellRecordAutoLengthMode),
        {.stateID = State::recordingLength, .visibility = when(&Visibility::isRecordingLengthVisible)});
    map.mapSelectionParameter(
        atRecordingEnd, &Clip::cellRecordingCycleMode, &Clip::setCellRecordingCycleMode,
        enumeratedItems(menuEnumerators_.cellRecordCycle),
        {.stateID = State::atRecordingEnd, .visibility = when(&Visibility::isAtRecordingEndVisible)});
}

void CellInspectorInteractor::setupQuantizeParameters(const Creator& map) {
    // The menu holds integers while the host property is a bool, so the values are converted: 0
    // becomes false, and 1 or 2 both become true.
    map.mapSelectionParameter(qAlgorithm, &Clip::midiNoteQuantizationUsesSorvad,
                              &Clip::setMidiNoteQuantizationUsesSorvad,
                              enumeratedItems<bool>(menuEnumerators_.qAlgorithm),
                              {.stateID = State::qAlgorithm, .visibility = when(&Visibility::isQAlgorithmVisible)});
    // The value 0 has a special role: the refinements below take it to mean that nothing is being
    // quantized.
    map.mapSelectionParameter(quantize, &Clip::contentQuantization, &Clip::setContentQuantization,
                              enumeratedItems<TGrooveID>(menuEnumerators_.quantize),
                              {.stateID = State::quantize,
                               .visibility = when(&Visibility::isQuantizeVisible),
                               .isEnabled = whenEnabled(State::quantize)});

    // Options shared by the parameters that refine a quantization. The return type is spelled out
    // because a braced initializer gives a lambda nothing to deduce it from.
    const auto refinement = [this](State id, Rule rule, NumericFormatterType formatter) -> Creator::NumericOptions {
        // Read anew on each query. While the content quantization is 0, the refinements stay
        // visible but disabled; choosing any other groove enables them all. The host's own
        // disabled state is not consulted for them.
        const auto isQuantizing = [this] { return clipProperties_->contentQuantization() != 0; };
        return {.stateID = id, .visibility = when(rule), .isEnabled = isQuantizing, .formatter = formatter};
    };
    using Format = NumericFormatterType;
    map.mapNumericParameter(qStrength, &Clip::midiNoteQuantizationQStrength, &Clip::setMidiNoteQuantizationQStrength,
                            stepping(&Relative::setRelativeMidiNoteQuantizationQStrength),
                            refinement(State::qStrength, &Visibility::isQStrengthVisible, Format::percentage));
    map.mapNumericParameter(qSwing, &Clip::contentQuantizationQSwing, &Clip::setContentQuantizationQSwing,
                            stepping(&Relative::setRelativeContentQuantizationQSwing),
                            refinement(State::qSwing, &Visibility::isQSwingVisible, Format::percentage));
    map.mapNumericParameter(qVelocity, &Clip::midiNoteQuantizationQVelocity, &Clip::setMidiNoteQuantizationQVelocity,
                            stepping(&Relative::setRelativeMidiNoteQuantizationQVelocity),
                            refinement(State::qVelocity, &Visibility::isQVelocityVisible, Format::percentage));
    map.mapNumericParameter(qLength, &Clip::midiNoteQuantizationQLength, &Clip::setMidiNoteQuantizationQLength,
                            stepping(&Relative::setRelativeMidiNoteQuantizationQLength),
                            refinement(State::qLength, &Visibility::isQLengthVisible, Format::percentage));
    // Flam and range are plain numbers, unlike the four refinements above, which are shown as
    // percentages.
    map.mapNumericParameter(qFlam, &Clip::midiNoteQuantizationQFlam, &Clip::setMidiNoteQuantizationQFlam,
                            stepping(&Relative::setRelativeMidiNoteQuantizationQFlam),
                            refinement(State::qFlam, &Visibility::isQFlamVisible, Format::none));
    map.mapNumericParameter(qRange, &Clip::midiNoteQuantizationQRange, &Clip::setMidiNoteQuantizationQRange,
                            stepping(&Relative::setRelativeMidiNoteQuantizationQRange),
                            refinement(State::qRange, &Visibility::isQRangeVisible, Format::none));
}

// Registers the facts that CellInspectorSectionVisibilityStrategy looks up by ID, so dropping one
// breaks the choice of sections. The null setters make them read-only.
void CellInspectorInteractor::setupFlags(const Creator& map) {
    using ID = CellParameterID;
    // The `ID::` prefix is needed: inside a member function the bare name would find the method
    // hasAudioCell() before the enumerator. The same goes for the next three.
    map.mapBool(ID::hasAudioCell, std::bind_front(&CellInspectorInteractor::hasAudioCell, this), nullptr);
    map.mapBool(ID::hasMIDICell, std::bind_front(&CellInspectorInteractor::hasMIDICell, this), nullptr);
    map.mapBool(ID::hasPatternCell, std::bind_front(&CellInspectorInteractor::hasPatternCell, this), nullptr);
    map.mapBool(ID::hasBrevinCell, std::bind_front(&CellInspectorInteractor::hasBrevinCell, this), nullptr);
    // This fact comes from the strategy, because the clip properties do not tell whether cells or
    // defaults are being edited.
    map.mapBool(showsDefaultValues,
                std::bind_front(&CellInspectorInteractorStrategy::showsDefaultValues, interactorStrategy_), nullptr);
}

// Captures the rule and not its result, so the answer changes with each update of
// parameterVisibility_. Rules inherited from the base class of CellParameterVisibility work too,
// since such member pointers convert to the derived class.
Query CellInspectorInteractor::when(Rule rule) const {
    return [this, rule] { return (parameterVisibility_.*rule)(); };
}

// The host reports what is disabled, while a mapper asks what is enabled, hence the negation.
Query CellInspectorInteractor::whenEnabled(VantriClipParamID id) const {
    return [this, id] { return !clipProperties_->disabledStateForParamID(id); };
}

// Adapts a relative change of the host to the step type of the mappers. The host takes 32 bits, so
// a larger step is held at the limit and does not wrap round to the opposite sign: 3,000,000,000
// arrives as 2,147,483,647.
Setter<Int> CellInspectorInteractor::stepping(void (Relative::*change)(std::int32_t)) const {
    return [this, change](Int steps) { std::invoke(change, clipPropertiesRelative_, saturate<std::int32_t>(steps)); };
}

// Copies the host's recording modes in their order, leaving out the MIDI-only mode once an audio
// cell is selected. A selection of MIDI cells gets the full menu; adding one audio cell to it
// removes that single entry.
std::vector<SelectableElement> CellInspectorInteractor::recordingItems() const {
    std::vector<SelectableElement> items;
    const auto append = appendingItemsTo<JxCellRecordingMode_t>(items);
    menuEnumerators_.cellRecordingMode->enumerate(
        [&](const std::string& text, JxCellRecordingMode_t mode, const std::string& identifier) {
            // The mode is compared first, so the selection is examined only for the one entry it
            // can affect.
            if (mode != midiOnlyCellRecordingMode || !hasAudioCell())
                append(text, mode, identifier);
        });
    return items;
}

} // namespace zq
