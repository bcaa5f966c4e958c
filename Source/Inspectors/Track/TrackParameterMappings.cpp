/*
 * Binds the identifiers of the track inspector to getters and setters of the host's track manager,
 * together with a state ID, a visibility query, a menu and a unit where they apply. Setup makes
 * one Creator and hands it through four groups of mappings; the delay alone is mapped again later,
 * when its mode changes. Visibility and menus are closures that read the track type or the host
 * when they are called, so a mapping need not be redone for another track. These closures hold a
 * plain pointer to the interactor and must not outlive it.
 */
#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/Inspectors/Track/TrackInspectorInteractor.h"
#include "ZQApplication/Platform/Text.h"

// Which property of the host each parameter of the track inspector stands for.

namespace zq {

namespace {

using enum TrackParameterID;
using State = TTrackParamID;
using Type = TTrackInspectorTrackType;

/// The host counts a delay in tenths of a millisecond.
constexpr float delayPerMillisecond = 10;

// Tries the text as a whole number first and as a note name only when that fails, so "60" is taken
// as key 60 while a text such as "C3" goes to the note formatter. The result is empty when neither
// reading works.
std::optional<Int> parseKey(std::string_view text) {
    const auto number = parseInteger(text);
    return number ? number : ZQNoteFormatter::noteNumber(text);
}

} // namespace

// Turns a method of TrackMenus and its arguments into a query. The argument types are deduced from
// the method alone, because decay_t blocks deduction from the values; a value may therefore
// convert, as a plain unit does to an optional one.
template <class... Arguments>
SelectableItemsQuery TrackInspectorInteractor::menu(TrackMenus::Items (TrackMenus::*items)(Arguments...) const,
                                                    std::decay_t<Arguments>... arguments) const {
    // The arguments are copied into the closure, since references to the parameters of this
    // function would dangle by the time the menu is opened. The items are built anew on every
    // call.
    return [=, this] { return (menus_.*items)(arguments...); };
}

// Makes a new Creator on each call, because the delay is mapped again long after the one in setup
// has gone.
TrackInspectorInteractor::Creator TrackInspectorInteractor::creator() {
    return {*this, multiTrackManager_, ZQTrackManagerStateProvider{multiTrackManager_}};
}

void TrackInspectorInteractor::setup() {
    const Creator map = creator();
    setupGeneralParameters(map);
    setupOndraParameters(map);
    setupMIDIParameters(map);
    setupMoreParameters(map);
}

void TrackInspectorInteractor::setupGeneralParameters(const Creator& map) {
    constexpr auto index = NumericFormatterType::index;
    // Reads the member inside the closure, so a later change of track type is seen. The null
    // setter and null change function below keep the parameter read-only.
    const auto typeNumber = [this] { return rawValue(trackType_); };
    map.mapNumericParameter(trackType, typeNumber, nullptr, nullptr, {.formatter = index});
    map.mapStringParameter(name, &Manager::name, &Manager::setName);
    map.mapNumericParameter(color, &Manager::trackColor, &Manager::setTrackColor, nullptr,
                            {.stateID = State::color, .formatter = index});
    map.mapNumericParameter(icon, &Manager::iconID, &Manager::setIconID, nullptr,
                            {.stateID = State::icon, .formatter = index});

    // The undecided type is an answer, not a choice: picking it leaves the host untouched. For
    // other types the host is told first and the menu marked for renewal afterwards, so that items
    // rebuilt from the host's answers already reflect the new type.
    const auto setDefaultRegionType = [this](std::int32_t type) {
        if (type == undecidedDefaultRegionType)
            return;
        multiTrackManager_->setDefaultRegionType(type);
        setMenuItemsNeedUpdate(defaultRegionType);
    };
    map.mapSelectionParameter(defaultRegionType, &Manager::defaultRegionType, setDefaultRegionType,
                              menu(&TrackMenus::defaultRegionTypeItems),
                              {.stateID = State::defaultRegionType, .visibility = whenPlayingMidi()});

    // Covers audio tracks as well as those that play MIDI, since both the General and the More
    // section have a row for this one parameter.
    const auto canFreeze = [this] { return trackType_ == Type::audio || playsMidi(trackType_); };
    map.mapSelectionParameter(freezeMode, &Manager::freezeMode, &Manager::setFreezeMode,
                              menu(&TrackMenus::freezeModeItems),
                              {.stateID = State::freezeMode, .visibility = canFreeze});

    // The type is tested first, so the host is asked about its disabled state only for audio
    // tracks.
    const auto canBeReference = [this] {
        return trackType_ == Type::audio && !multiTrackManager_->disabledStateForParamID(State::qReference);
    };
    map.mapBool(qReference, &Manager::qReference, &Manager::setQReference,
                {.stateID = State::qReference, .visibility = canBeReference});
}

void TrackInspectorInteractor::setupOndraParameters(const Creator& map) {
    map.mapBool(ondraOnOff, &Manager::alternativeOndraControlOnOff, &Manager::setAlternativeOndraControlOnOff,
                {.stateID = State::ondraOnOff, .visibility = whenTypeIs(Type::audio)});

    // The pitch mode is not in the menu: a label and the formant rows take the menu's place.
    const Query pitch = [this] { return isStretching() && isPitchModeChosenByHand(); };
    // A getter of fixed text. With no setter and with isEnabled answering false, the row can only
    // be read.
    const auto pitchLabel = [] { return localized("Ondra Pitch", "Name of the pitch mode in Track Inspector"); };
    map.mapStringParameter(ondraPitch, pitchLabel, nullptr, {.visibility = pitch, .isEnabled = answerFalse});

    // The counterpart of the pitch query: while stretching is on, exactly one of label and menu
    // shows, and while it is off neither does.
    const auto showsModeMenu = [this] { return isStretching() && !isPitchModeChosenByHand(); };
    // A mode that the host picked by itself is reported as off, so the menu does not present it as
    // chosen by hand. Selecting an entry still writes straight to the host.
    const auto mode = [this] {
        return stretchesAutomatically(*multiTrackManager_) ? TStretchTrackMode::off
                                                           : multiTrackManager_->alternativeOndraControlMode();
    };
    map.mapSelectionParameter(ondraTimeMode, mode, &Manager::setAlternativeOndraControlMode,
                              menu(&TrackMenus::stretchModeItems),
                              {.stateID = State::ondraMode, .visibility = showsModeMenu});

    // Maps a stretch setting whose value is a position in a list of steps. The same state ID
    // selects the steps and identifies the parameter, so the two cannot drift apart. The unit for
    // the menu is fetched once, during mapping, and kept in the query; the mapping itself receives
    // the getter. Leaving the unit out suits settings such as the formant ones, whose steps are
    // then built without it.
    const auto mapSteps = [&](TrackParameterID id, auto get, auto set, State state, const Query& visibility,
                              const Getter<ParameterUnit>& unit = {}) {
        map.mapSelectionParameter(id, get, set, menu(&TrackMenus::selectableItems, state, callIfPresent(unit)),
                                  {.stateID = state, .visibility = visibility, .unit = unit});
    };
    mapSteps(ondraPitchFormantTrack, &Manager::ondraPitchFormantTrack, &Manager::setOndraPitchFormantTrack,
             State::ondraPitchFormantTrack, pitch);
    mapSteps(ondraPitchFormantShift, &Manager::ondraPitchFormantShift, &Manager::setOndraPitchFormantShift,
             State::ondraPitchFormantShift, pitch);
    mapSteps(ondraPitchFormantProcessing, &Manager::ondraPitchFormantProcessing,
             &Manager::setOndraPitchFormantProcessing, State::ondraPitchFormantProcessing, pitch);

    // One query serves the three slicing rows, so they appear and vanish together. The rhythmic
    // and harlune rows below share theirs in the same way.
    const Query slicing = whenAlgorithmIs(TStretchTrackMode::slicing);
    map.mapBool(ondraSlicingFillGaps, &Manager::ondraSlicingFillGaps, &Manager::setOndraSlicingFillGaps,
                {.stateID = State::ondraSlicingFillGaps, .visibility = slicing});
    mapSteps(ondraSlicingDecay, &Manager::ondraSlicingDecay, &Manager::setOndraSlicingDecay, State::ondraSlicingDecay,
             slicing, ParameterUnit::seconds);
    mapSteps(ondraSlicingLength, &Manager::ondraSlicingLength, &Manager::setOndraSlicingLength,
             State::ondraSlicingLength, slicing, ParameterUnit::percentage);

    const Query rhythmic = whenAlgorithmIs(TStretchTrackMode::rhythmic);
    mapSteps(ondraRhytmicLoopLength, &Manager::ondraRhytmicLoopLength, &Manager::setOndraRhytmicLoopLength,
             State::ondraRhytmicLoopLength, rhythmic, ParameterUnit::percentage);
    mapSteps(ondraRhytmicDecay, &Manager::ondraRhytmicDecay, &Manager::setOndraRhytmicDecay, State::ondraRhytmicDecay,
             rhythmic, ParameterUnit::seconds);
    mapSteps(ondraRhytmicLoopOffset, &Manager::ondraRhytmicLoopOffset, &Manager::setOndraRhytmicLoopOffset,
             State::ondraRhytmicLoopOffset, rhythmic, ParameterUnit::milliseconds);

    map.mapBool(
        ondraPolyphonicComplex, &Manager::ondraPolyphonicComplex, &Manager::setOndraPolyphonicComplex,
        {.stateID = State::ondraPolyphonicComplex, .visibility = whenAlgorithmIs(TStretchTrackMode::polyphonic)});

    const Query harlune = whenAlgorithmIs(TStretchTrackMode::harlune);
    mapSteps(ondraHarluneGrainSize, &Manager::ondraHarluneGrainSize, &Manager::setOndraHarluneGrainSize,
             State::ondraHarluneGrainSize, harlune, ParameterUnit::milliseconds);
    mapSteps(ondraHarluneCrossfade, &Manager::ondraHarluneCrossfade, &Manager::setOndraHarluneCrossfade,
             State::ondraHarluneCrossfade, harlune, ParameterUnit::percentage);

    map.mapBool(percussive, &Manager::percussive, &Manager::setPercussive,
                {.stateID = State::percussive, .visibility = whenAlgorithmIs(TStretchTrackMode::monophonic)});
}

void TrackInspectorInteractor::setupMIDIParameters(const Creator& map) {
    const Query midi = whenPlayingMidi();
    map.mapSelectionParameter(midiInPort, &Manager::MIDIInPort, &Manager::setMIDIInPort,
                              menu(&TrackMenus::midiInPortItems), {.stateID = State::midiInPort, .visibility = midi});

    // The selected entry comes from the menus rather than from the value alone, and is asked for
    // at the time, like the items.
    const auto connection = [this] { return menus_.selectedMidiToHostItem(); };
    map.mapSelectionParameter(
        internalMidiIn, &Manager::MIDIToHost, &Manager::setMIDIToHost, menu(&TrackMenus::midiToHostItems),
        {.stateID = State::midiToHost, .selectedItem = connection, .visibility = whenTypeIs(Type::instrument)});

    // Here the host's disabled state decides about the row, not the track type; the answer can
    // therefore change while the type stays the same.
    const auto hasRecordingMode = [this] {
        return !multiTrackManager_->disabledStateForParamID(State::midiToHostRecordingMode);
    };
    map.mapSelectionParameter(midiToHostRecordingMode, &Manager::midiToHostRecordingMode,
                              &Manager::setMidiToHostRecordingMode, menu(&TrackMenus::midiToHostRecordingModeItems),
                              {.stateID = State::midiToHostRecordingMode, .visibility = hasRecordingMode});

    // The state is used twice: it tells channelItems which channel to list and names the property
    // in the mapping. Passing different ones would offer the choices of one channel for another.
    const auto mapChannel = [&](TrackParameterID id, auto get, auto set, State state, const Query& visibility) {
        map.mapSelectionParameter(id, get, set, menu(&TrackMenus::channelItems, state),
                                  {.stateID = state, .visibility = visibility});
    };
    // Instrument and performer tracks use the internal output channel. External MIDI tracks have a
    // separate parameter for theirs, mapped below with its own getter and setter.
    const auto playsInternally = [this] { return trackType_ == Type::instrument || trackType_ == Type::performer; };
    mapChannel(midiInChannel, &Manager::MIDIInChannel, &Manager::setMIDIInChannel, State::midiInChannel, midi);
    mapChannel(midiOutChannel, &Manager::MIDIOutChannel, &Manager::setMIDIOutChannel, State::midiOutChannel,
               playsInternally);

    const Query external = whenTypeIs(Type::externalMidi);
    map.mapSelectionParameter(externalMidiOutPort, &Manager::externalMIDIOutPort, &Manager::setExternalMIDIOutPort,
                              menu(&TrackMenus::externalMidiOutPortItems),
                              {.stateID = State::externalMidiOutPort, .visibility = external});
    mapChannel(externalMidiOutChannel, &Manager::externalMIDIOutChannel, &Manager::setExternalMIDIOutChannel,
               State::externalMidiOutChannel, external);

    // The order matters: setupDelayParameter asks the host for the current mode, so calling it
    // before the host has the new one would map the delay in the old unit again.
    const auto setDelayMode = [this](ZQTrackDelayMode mode) {
        multiTrackManager_->setDelayMode(mode);
        setupDelayParameter();
    };
    map.mapSelectionParameter(delayMode, &Manager::delayMode, setDelayMode, menu(&TrackMenus::delayModeItems),
                              {.stateID = State::delayMode, .visibility = midi});
    // Gives the delay its first mapping. Without this call it would have none until somebody
    // changed the mode.
    setupDelayParameter();

    // The command is looked up when the action runs, not during setup, so it can be assigned or
    // replaced later. As long as there is none, the action does nothing.
    map.mapActionParameter(openBluetoothMIDIDeviceSettings, [this] {
        if (const auto command = openBluetoothMIDIDeviceSettingsCommand)
            command->execute();
    });
}

// Maps the one delay parameter either in ticks or in milliseconds, as the host's mode demands.
// Accessors, formatter and unit differ between the two, so a change of mode needs a new mapping
// under the same identifier. The member set here records which of them is in force.
void TrackInspectorInteractor::setupDelayParameter() {
    const Creator map = creator();
    mapsDelayInMilliseconds_ = hostDelaysInMilliseconds();
    if (!mapsDelayInMilliseconds_) {
        map.mapNumericParameter(
            delay, &Manager::delayTicks, &Manager::setDelayTicks, &Manager::changeDelayTicksBy,
            {.stateID = State::delay, .visibility = whenPlayingMidi(), .unit = ParameterUnit::ticks});
        return;
    }

    // The division is done in floating point to keep the tenths: a host value of 125 reads as 12.5
    // milliseconds, matching the formatter with one decimal.
    const auto get = [this] { return static_cast<float>(multiTrackManager_->delayMS()) / delayPerMillisecond; };
    // The inverse of the getter: 12.5 milliseconds become 125 for the host. The product is
    // saturated, so a huge entry ends at the limit of 32 bits instead of overflowing.
    const auto set = [this](float milliseconds) {
        multiTrackManager_->setDelayMS(saturate<std::int32_t>(milliseconds * delayPerMillisecond));
    };
    map.mapNumericParameter(delay, get, set, &Manager::changeDelayMSBy,
                            {.stateID = State::delay,
                             .visibility = whenPlayingMidi(),
                             .formatter = NumericFormatterType::oneDecimal,
                             .unit = ParameterUnit::milliseconds});
}

void TrackInspectorInteractor::setupMoreParameters(const Creator& map) {
    const Query midi = whenPlayingMidi();
    map.mapNumericParameter(transpose, &Manager::transpose, &Manager::setTranspose, &Manager::changeTransposeBy,
                            {.stateID = State::transpose, .visibility = midi, .unit = ParameterUnit::semitones});
    map.mapNumericParameter(velocity, &Manager::velocityOffset, &Manager::setVelocityOffset,
                            &Manager::changeVelocityOffsetBy, {.stateID = State::velocityOffset, .visibility = midi});

    // The fields of a range send what was typed as a text.
    const auto mapLimit = [&](TrackParameterID id, auto get, auto set, auto change, State state,
                              NumericFormatterType formatter) {
        // The formatter also decides what may be typed. Key limits accept numbers and note names,
        // velocity limits only whole numbers.
        const auto parse = formatter == NumericFormatterType::note ? parseKey : parseInteger;
        // Blanks around the text are dropped, so " 64 " sends 64. A text that cannot be parsed
        // sends nothing and the host keeps its value; a number too large for 32 bits is saturated
        // first. The setter is a pointer to a member, which std::invoke can apply through the
        // manager's pointer.
        const auto setTyped = [this, set, parse](const std::string& text) {
            if (const auto value = parse(trimmed(text)))
                std::invoke(set, multiTrackManager_, saturate<std::int32_t>(*value));
        };
        map.mapNumericParameter(
            id, get, set, change,
            {.stateID = state, .visibility = midi, .formatter = formatter, .setValueFromString = setTyped});
    };
    mapLimit(keyLimitLow, &Manager::keyLimitLow, &Manager::setKeyLimitLow, &Manager::changeKeyLimitLowBy,
             State::keyLimitLow, NumericFormatterType::note);
    mapLimit(keyLimitHigh, &Manager::keyLimitHigh, &Manager::setKeyLimitHigh, &Manager::changeKeyLimitHighBy,
             State::keyLimitHigh, NumericFormatterType::note);
    mapLimit(velLimitLow, &Manager::velLimitLow, &Manager::setVelLimitLow, &Manager::changeVelLimitLowBy,
             State::velLimitLow, NumericFormatterType::none);
    mapLimit(velLimitHigh, &Manager::velLimitHigh, &Manager::setVelLimitHigh, &Manager::changeVelLimitHighBy,
             State::velLimitHigh, NumericFormatterType::none);

    map.mapBool(noTranspose, &Manager::noTranspose, &Manager::setNoTranspose,
                {.stateID = State::noTranspose, .visibility = midi});
    map.mapBool(noReset, &Manager::noReset, &Manager::setNoReset, {.stateID = State::noReset, .visibility = midi});
}

} // namespace zq
