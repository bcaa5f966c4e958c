/*
 * Connects each chord parameter to the harmony manager through getters, setters and queries that
 * run long after the mapping calls have returned. Chord types and notes are read from the manager
 * when asked, while the extensions come from the option table that the last due update filled.
 * Count, colour, loop, position and length come from the group manager if there is one, and
 * otherwise from the chords or from fixed answers. The lambdas hold plain references to the
 * manager, which the interactor keeps alive by owning it.
 */
#include "ZQApplication/Inspectors/Chord/ChordGroupMappings.h"
#include "ZQApplication/Inspectors/Chord/ChordInspectorInteractor.h"

namespace zq {

namespace {

using Chords = ZQMultiHarmonyManager;
using State = THarmonyParamID;
using enum ChordParameterID;

// `notes` chooses between the root notes and the bass notes. The query builds its list anew on
// each call, so the menu follows what the manager offers at that moment.
SelectableItemsQuery noteItems(const Chords& chords, void (Chords::*notes)(const Chords::NoteVisitor&) const) {
    return [&chords, notes] {
        std::vector<SelectableElement> items;
        (chords.*notes)([&](KeyEnhValue note, const std::string& label) {
            items.push_back(SelectableItem<KeyEnhValue>{note, label});
        });
        return items;
    };
}

// Works like `noteItems`, but a scale can bring a second label for use while it is selected.
SelectableItemsQuery scaleItems(const Chords& chords) {
    return [&chords] {
        std::vector<SelectableElement> items;
        chords.scales([&](ScaleValue value, const std::string& label, const std::optional<std::string>& whenSelected) {
            items.push_back(SelectableItem<ScaleValue>{value, label, whenSelected});
        });
        return items;
    };
}

} // namespace

void ChordInspectorInteractor::mapChordParameters(const Creator& map) {
    Chords& chords = *multiHarmonyManager_;

    // Clearing the name removes the chord. It does so through the same root note that `update`
    // compares with, so the next due update also hides the parameters that need a chord.
    const auto setNameOrRemoveChord = [&chords](const std::string& text) {
        if (text.empty())
            chords.setRootNote(KeyEnhValue::noChordForce);
        else
            chords.setName(text);
    };
    map.mapStringParameter(name, &Chords::name, setNameOrRemoveChord,
                           {.stateID = State::name, .accessibilityValue = [&chords] { return chords.narrelName(); }});
    // Has no visibility condition, unlike the bass note and the scale, so that a root can still be
    // chosen while no chord is set.
    map.mapSelectionParameter(rootNote, &Chords::rootNote, &Chords::setRootNote, noteItems(chords, &Chords::rootNotes),
                              {.stateID = State::rootNote});
    map.mapSelectionParameter(bassNote, &Chords::bassNote, &Chords::setBassNote, noteItems(chords, &Chords::bassNotes),
                              {.stateID = State::bassNote, .visibility = whileChordIsSet()});
    map.mapSelectionParameter(scale, &Chords::scale, &Chords::setScale, scaleItems(chords),
                              {.stateID = State::scale, .visibility = whileChordIsSet()});

    // The button's label depends on whether input is running, so the store is marked for an update
    // after either change.
    const auto toggleMidiInput = [this, &chords] {
        if (chords.useMidiInput())
            chords.stopUseMidiInput();
        else
            chords.startUseMidiInput();
        setNeedsUpdate();
    };
    // Read-only, as the null setter shows. Input is switched by the two actions below.
    map.mapBool(useMidiInput, &Chords::useMidiInput, nullptr);
    map.mapActionParameter(useMidiInputAction, toggleMidiInput, {.label = [this] { return midiInputActionLabel(); }});
    map.mapActionParameter(previewChord, [&chords] { chords.previewChord(); }, {.visibility = whileChordIsSet()});
    // Unlike the toggle, this can never start the input: if none is running, it only marks the
    // store.
    map.mapActionParameter(stopMidiInputAction, [this] {
        stopMidiInput();
        setNeedsUpdate();
    });
    map.mapNumericParameter(updateToggle, [this] { return updateCount_; }, nullptr, nullptr,
                            {.visibility = answerFalse});
}

void ChordInspectorInteractor::mapChordTypeParameters(const Creator& map) {
    using enum TDialogChordType;
    static constexpr std::pair<ChordParameterID, TDialogChordType> types[] = {
        {chordTypeMaj, maj},       {chordTypeMin, min}, {chordTypeSus2, sus2}, {chordTypeSus4, sus4},
        {chordTypeDrone5, drone5}, {chordTypeAug, aug}, {chordTypeDim, dim},
    };
    Chords& chords = *multiHarmonyManager_;

    // A chord always has a type, so switching one off chooses it as well.
    for (const auto& [id, type] : types) {
        // The `bool` is ignored. With minor set, a press on the minor button asks for `false`, yet
        // the setter chooses minor again and the button stays on.
        map.mapBool(
            id, [&chords, type = type] { return chords.chordType().Element == type; },
            [&chords, type = type](bool) { chords.setChordType(type); }, {.visibility = whileChordIsSet()});
    }
    // The alternative title counts only together with `drone5`, as another type could carry it as
    // well.
    const auto isWithoutThird = [&chords] {
        const TDialogChordTypeWithStatus type = chords.chordType();
        return type.Element == drone5 && type.ButtonTitleID == TButtonTitleID::alternative;
    };
    map.mapBool(chordTypeDrone5UseAlternative, isWithoutThird, nullptr);
}

void ChordInspectorInteractor::mapExtensionParameters(const Creator& map) {
    using enum TDialogChordOption;
    using Status = TDialogElementStatus;
    static constexpr std::pair<ChordParameterID, TDialogChordOption> extensions[] = {
        {extensionFlat5, flat5}, {extensionSharp5, sharp5},   {extension6, sixth},       {extension7, seventh},
        {extensionMaj7, major7}, {extensionFlat9, flat9},     {extension9, ninth},       {extensionSharp9, sharp9},
        {extension11, eleventh}, {extensionSharp11, sharp11}, {extensionFlat13, flat13}, {extension13, thirteenth},
    };
    Chords& chords = *multiHarmonyManager_;

    for (const auto& [id, extension] : extensions) {
        // The lookup runs on each query, so the three answers below agree on one status. An option
        // reported as `disabled` is off, stays visible while a chord is set and cannot be pressed;
        // one reported as `hidden` is not shown at all.
        const auto status = [this, option = extension] { return statusOf(option).Status; };
        map.mapBool(
            id, [status] { return status() == Status::on; },
            [&chords, option = extension](bool isOn) { isOn ? chords.addOption(option) : chords.removeOption(option); },
            {.visibility = [this, status] { return chordIsSet_ && status() != Status::hidden; },
             .isEnabled = [status] { return status() != Status::disabled; }});
    }
    // The sixth stands for a diminished seventh when the host gives it the alternative title. It
    // is read from the option table, so it changes along with the button's status.
    const auto isDiminishedSeventh = [this] { return statusOf(sixth).ButtonTitleID == TButtonTitleID::alternative; };
    map.mapBool(extension6UseAlternative, isDiminishedSeventh, nullptr);
}

// Here colour and loop take their mixed and disabled state from the group manager, which the group
// inspector leaves out.
void ChordInspectorInteractor::mapGroupParameters() {
    mapChordGroupParameters<ChordParameterID>(*this, multiChordGroupManager_, clockAndLengthConverter_,
                                              ColorAndLoopState::fromHost);
}

// Colour and loop mean nothing for chords alone, but are still registered, so that looking them up
// gives a parameter in both setups. They answer 0 and false, have no setter and are never visible.
// Position and length act on the chords themselves and are hidden while no chord is set.
void ChordInspectorInteractor::mapGroupParametersWithoutGroupManager(const Creator& map) {
    map.mapNumericParameter(count, &Chords::count, nullptr, nullptr);
    map.mapNumericParameter(color, [] { return Int(0); }, nullptr, nullptr, {.visibility = answerFalse});
    map.mapBool(loop, answerFalse, nullptr, {.visibility = answerFalse});
    map.mapClockParameter(position, &Chords::position, &Chords::setPosition, &Chords::changePositionRelativeBy,
                          clockAndLengthConverter_, {.stateID = State::position, .visibility = whileChordIsSet()});
    map.mapLengthParameter(length, &Chords::length, &Chords::setLength, &Chords::position,
                           &Chords::changeLengthRelativeBy, clockAndLengthConverter_,
                           {.stateID = State::length, .visibility = whileChordIsSet()});
}

} // namespace zq
