/*
 * Lets an inspector read and edit the selected tracks as if they were one. Getters mostly answer
 * for the first selected track, and mixedStateForParamID tells separately whether the others
 * differ, by way of a table from parameter to track member. Setters go through the edit helpers of
 * SelectedObjects with a title for the change. Numbers with limits pass through a NumberField,
 * which clamps them for each track on its own, while menus and setting steps come from the track
 * menu functions.
 */
#include "ExampleHost/Adapters/Track/SelectedTracks.h"

#include "ExampleHost/Adapters/SelectedObjects.h"
#include "ExampleHost/Adapters/Track/TrackMenus.h"

#include <variant>

namespace zq::example {

namespace {

/// A number of a track with its range, which for one end of a pair stops at the other end.
struct NumberField {
    const char* name;
    // Pointers to members let one constant describe the field for whichever track it is later
    // applied to.
    int Track::*member;
    Limits<int> limits;
    // When set, the other end's current value in the same track takes the place of the fixed limit
    // on that side.
    int Track::*notBelow = nullptr;
    int Track::*notAbove = nullptr;

    void write(Track& track, Int value) const {
        // With lowestKey at 40 and highestKey at 60, writing 70 to lowestKey gives 60, so a pair
        // can meet but not cross. The other end is left as it is; to move both past each other,
        // the far end has to be written first.
        const int lowest = notBelow ? track.*notBelow : limits.lowest;
        const int highest = notAbove ? track.*notAbove : limits.highest;
        // Saturating before clamping matters: a plain cast of a very large number could wrap to a
        // value inside the limits.
        track.*member = clamped(saturate<int>(value), lowest, highest);
    }
};

// Counted in tenths of a millisecond, as delayPerTick shows: a beat of half a second is 5000. The
// range is therefore one beat either way.
constexpr NumberField delayField{"Delay", &Track::delay, {-5000, 5000}};
constexpr NumberField transposeField{"Transpose", &Track::transpose, {-96, 96}};
constexpr NumberField velocityOffsetField{"Velocity Offset", &Track::velocityOffset, {-99, 99}};
// The null pointer stands for notBelow and must stay, or highestKey would become the lower bound.
// The upper end needs no such filler, because its partner is notBelow itself.
constexpr NumberField lowestKeyField{"Key Limit", &Track::lowestKey, {0, 127}, nullptr, &Track::highestKey};
constexpr NumberField highestKeyField{"Key Limit", &Track::highestKey, {0, 127}, &Track::lowestKey};
constexpr NumberField lowestVelocityField{
    "Velocity Limit", &Track::lowestVelocity, {1, 127}, nullptr, &Track::highestVelocity};
constexpr NumberField highestVelocityField{"Velocity Limit", &Track::highestVelocity, {1, 127}, &Track::lowestVelocity};

/// A beat lasts half a second.
constexpr double delayPerTick = 5000.0 / ticksPerBeat;

// Rounds to the nearest whole tick: a stored delay of 5000 is ticksPerBeat ticks, and 2500 is half
// as many. A delay that lies between two ticks does not survive the way there and back.
std::int32_t delayInTicks(const Track& track) {
    return saturate<std::int32_t>(std::round(track.delay / delayPerTick));
}

void setDelayInTicks(Track& track, Int ticks) {
    // The product is made in double and saturated before the field clamps it, so even an extreme
    // tick count ends at one beat.
    delayField.write(track, saturate<Int>(std::round(static_cast<double>(ticks) * delayPerTick)));
}

/// All tracks whose mode is automatic read alike only if the same algorithm was chosen for them.
auto stretchModeOf(const Track& track) {
    // The flag is compared too, so a mode chosen automatically and the same mode picked by hand
    // count as different.
    return std::pair(track.stretchMode, track.stretchModeIsAutomatic);
}

using Property = std::variant<int Track::*, bool Track::*, MidiToHostConnection Track::*,
                              MidiToHostRecordingMode Track::*, ZQTrackDelayMode Track::*, decltype(&stretchModeOf)>;

// Tells for each parameter what to compare between tracks. The variant needs one alternative for
// each member type in use; a parameter whose state spans two members uses a function instead.
const std::map<TTrackParamID, Property> properties = [] {
    using enum TTrackParamID;
    // Used only to find mixed values, not to write them. A parameter without an entry makes the
    // lookup in mixedStateForParamID throw, so a new one that may be asked about belongs here as
    // well.
    return std::map<TTrackParamID, Property>{
        {color, &Track::color},
        {icon, &Track::icon},
        {freezeMode, &Track::freezeMode},
        {qReference, &Track::isQuantizeReference},
        {defaultRegionType, &Track::defaultRegionType},
        {midiInPort, &Track::inputPort},
        {midiToHost, &Track::internalInput},
        {midiToHostRecordingMode, &Track::recordingMode},
        {midiInChannel, &Track::inputChannel},
        {midiOutChannel, &Track::outputChannel},
        {externalMidiOutPort, &Track::externalPort},
        {externalMidiOutChannel, &Track::externalChannel},
        {delay, &Track::delay},
        {delayMode, &Track::delayMode},
        {transpose, &Track::transpose},
        {velocityOffset, &Track::velocityOffset},
        {keyLimitLow, &Track::lowestKey},
        {keyLimitHigh, &Track::highestKey},
        {velLimitLow, &Track::lowestVelocity},
        {velLimitHigh, &Track::highestVelocity},
        {noTranspose, &Track::ignoresTransposition},
        {noReset, &Track::ignoresReset},
        {ondraOnOff, &Track::stretches},
        {ondraMode, stretchModeOf},
        {ondraPitchFormantTrack, &Track::formantTrack},
        {ondraPitchFormantShift, &Track::formantShift},
        {ondraPitchFormantProcessing, &Track::formantProcessing},
        {percussive, &Track::isPercussive},
        {ondraSlicingFillGaps, &Track::fillsGaps},
        {ondraSlicingDecay, &Track::slicingDecay},
        {ondraSlicingLength, &Track::sliceLength},
        {ondraRhytmicLoopLength, &Track::loopLength},
        {ondraRhytmicDecay, &Track::rhythmicDecay},
        {ondraRhytmicLoopOffset, &Track::loopOffset},
        {ondraPolyphonicComplex, &Track::isComplex},
        {ondraHarluneGrainSize, &Track::grainSize},
        {ondraHarluneCrossfade, &Track::crossfade},
    };
}();

// Handed to SelectedObjects as its way to find the tracks. It takes the song and the selection as
// arguments and keeps nothing between calls.
std::vector<const Track*> findSelectedTracks(const Song& song, const SongDocument& document) {
    return objectsWithIDs(song.tracks, document.selection().tracks);
}

class SelectedTracks final : public ZQMultiTrackInspectorManagerInterface, private SelectedObjects<Track> {
public:
    SelectedTracks(std::shared_ptr<SongDocument> document, std::shared_ptr<const MidiDevices> devices)
        : SelectedObjects(std::move(document), findSelectedTracks), devices_(std::move(devices)) {}

    /// Audio and MIDI tracks have only their name, colour and icon in common.
    TTrackInspectorTrackType type() const override {
        // MIDI tracks may be of different types and still count as one kind; the first track's
        // type then speaks for all of them. A MIDI track next to an audio track gives
        // auxiliaryTrack.
        const bool isOfOneKind =
            every([](const Track& track) { return playsMidi(track.type); }) ||
            every([](const Track& track) { return track.type == TTrackInspectorTrackType::audio; });
        return isOfOneKind ? first().type : auxiliaryTrack;
    }

    bool mixedStateForParamID(TTrackParamID id) const override {
        // The lambda is generic because the alternatives have different types: isMixed is
        // instantiated once for each, for member pointers as well as for the function.
        return std::visit([this](auto property) { return isMixed(property); }, properties.at(id));
    }

    bool disabledStateForParamID(TTrackParamID id) const override {
        const auto hasInternalInput = [](const Track& track) { return track.internalInput != MidiToHostConnection(); };
        // The recording mode chooses between MIDI input and internal input, so it needs the latter
        // in all selected tracks; a single one without it disables the control. A default
        // connection means no internal input.
        return id == TTrackParamID::midiToHostRecordingMode && !every(hasInternalInput);
    }

    // The list is empty for a parameter without named steps.
    TrackParameterInfo infoForTrackParameter(TTrackParamID id) const override { return {stretchSettingSteps(id)}; }
    std::vector<ZQParameterMenuEntry> menuEntriesForParamID(TTrackParamID id) const override {
        return midiMenuEntries(id, *devices_);
    }

    TStretchTrackMode ondraMode() const override {
        // One track with stretching off is enough to report off here. The alternative getters
        // below differ: they report the first track's switch and mode separately, so its mode can
        // be read while the switch is off.
        return every(&Track::stretches) ? first().stretchMode : TStretchTrackMode::off;
    }
    bool alternativeOndraControlIsAutomatic() const override { return first().stretchModeIsAutomatic; }
    TStretchTrackMode alternativeOndraControlMode() const override { return first().stretchMode; }
    void setAlternativeOndraControlMode(TStretchTrackMode mode) override {
        edit("Ondra Mode", [mode](Track& track) {
            track.stretchMode = mode;
            // Must be cleared along with the new mode, or alternativeOndraControlIsAutomatic would
            // go on reporting an automatic choice after one was made by hand.
            track.stretchModeIsAutomatic = false;
        });
    }

    std::int32_t delayTicks() const override { return delayInTicks(first()); }
    void setDelayTicks(std::int32_t ticks) override {
        edit(delayField.name, [ticks](Track& track) { setDelayInTicks(track, ticks); });
    }
    void changeDelayTicksBy(std::int32_t step) override {
        // The step is added to the delay of the track being edited, not to that of the first, so
        // tracks keep their differences until a limit stops one. Widening the step to Int first
        // keeps the sum out of 32-bit arithmetic.
        edit(delayField.name, [step](Track& track) { setDelayInTicks(track, Int{step} + delayInTicks(track)); });
    }

    std::string name() const override { return first().name; }
    void setName(const std::string& value) override { rename("Rename Track", &Track::name, value); }
    std::int32_t trackColor() const override { return first().color; }
    void setTrackColor(std::int32_t value) override { set("Track Color", &Track::color, value); }
    Int iconID() const override { return first().icon; }
    // Icons arrive as Int but are stored in fewer bits, so a value out of range ends at the
    // nearest limit.
    void setIconID(Int value) override { set("Track Icon", &Track::icon, saturate<std::int32_t>(value)); }
    std::int32_t defaultRegionType() const override { return first().defaultRegionType; }
    void setDefaultRegionType(std::int32_t value) override {
        set("Default Region Type", &Track::defaultRegionType, value);
    }
    std::int32_t freezeMode() const override { return first().freezeMode; }
    void setFreezeMode(std::int32_t value) override { set("Freeze Mode", &Track::freezeMode, value); }
    bool qReference() const override { return first().isQuantizeReference; }
    void setQReference(bool value) override { set("Q-Reference", &Track::isQuantizeReference, value); }

    bool alternativeOndraControlOnOff() const override { return first().stretches; }
    // Only the switch changes. The stretch mode stays in the track, so switching on again brings
    // back the earlier one.
    void setAlternativeOndraControlOnOff(bool value) override { set("Ondra", &Track::stretches, value); }
    bool percussive() const override { return first().isPercussive; }
    void setPercussive(bool value) override { set("Percussive", &Track::isPercussive, value); }
    bool ondraSlicingFillGaps() const override { return first().fillsGaps; }
    void setOndraSlicingFillGaps(bool value) override { set("Fill Gaps", &Track::fillsGaps, value); }
    bool ondraPolyphonicComplex() const override { return first().isComplex; }
    void setOndraPolyphonicComplex(bool value) override { set("Complex", &Track::isComplex, value); }
    std::int32_t ondraPitchFormantTrack() const override { return first().formantTrack; }
    void setOndraPitchFormantTrack(std::int32_t value) override { set("Formant Track", &Track::formantTrack, value); }
    std::int32_t ondraPitchFormantShift() const override { return first().formantShift; }
    void setOndraPitchFormantShift(std::int32_t value) override { set("Formant Shift", &Track::formantShift, value); }
    std::int32_t ondraPitchFormantProcessing() const override { return first().formantProcessing; }
    void setOndraPitchFormantProcessing(std::int32_t value) override {
        set("Formants", &Track::formantProcessing, value);
    }
    std::int32_t ondraSlicingDecay() const override { return first().slicingDecay; }
    void setOndraSlicingDecay(std::int32_t value) override { set("Decay", &Track::slicingDecay, value); }
    std::int32_t ondraSlicingLength() const override { return first().sliceLength; }
    void setOndraSlicingLength(std::int32_t value) override { set("Slice Length", &Track::sliceLength, value); }
    std::int32_t ondraRhytmicLoopLength() const override { return first().loopLength; }
    void setOndraRhytmicLoopLength(std::int32_t value) override { set("Loop Length", &Track::loopLength, value); }
    std::int32_t ondraRhytmicDecay() const override { return first().rhythmicDecay; }
    void setOndraRhytmicDecay(std::int32_t value) override { set("Decay", &Track::rhythmicDecay, value); }
    std::int32_t ondraRhytmicLoopOffset() const override { return first().loopOffset; }
    void setOndraRhytmicLoopOffset(std::int32_t value) override { set("Loop Offset", &Track::loopOffset, value); }
    std::int32_t ondraHarluneGrainSize() const override { return first().grainSize; }
    void setOndraHarluneGrainSize(std::int32_t value) override { set("Grain Size", &Track::grainSize, value); }
    std::int32_t ondraHarluneCrossfade() const override { return first().crossfade; }
    void setOndraHarluneCrossfade(std::int32_t value) override { set("Crossfade", &Track::crossfade, value); }

    std::int32_t MIDIInPort() const override { return first().inputPort; }
    void setMIDIInPort(std::int32_t value) override { set("MIDI Input", &Track::inputPort, value); }
    std::int32_t MIDIInChannel() const override { return first().inputChannel; }
    void setMIDIInChannel(std::int32_t value) override { set("MIDI In Channel", &Track::inputChannel, value); }
    std::int32_t MIDIOutChannel() const override { return first().outputChannel; }
    void setMIDIOutChannel(std::int32_t value) override { set("MIDI Out Channel", &Track::outputChannel, value); }
    std::int32_t externalMIDIOutPort() const override { return first().externalPort; }
    void setExternalMIDIOutPort(std::int32_t value) override { set("MIDI Output", &Track::externalPort, value); }
    std::int32_t externalMIDIOutChannel() const override { return first().externalChannel; }
    void setExternalMIDIOutChannel(std::int32_t value) override {
        set("MIDI Out Channel", &Track::externalChannel, value);
    }
    MidiToHostConnection MIDIToHost() const override { return first().internalInput; }
    // Passing a default connection removes the internal input, which in turn disables the
    // recording mode in disabledStateForParamID.
    void setMIDIToHost(MidiToHostConnection value) override { set("Internal MIDI In", &Track::internalInput, value); }
    MidiToHostRecordingMode midiToHostRecordingMode() const override { return first().recordingMode; }
    void setMidiToHostRecordingMode(MidiToHostRecordingMode value) override {
        set("Record", &Track::recordingMode, value);
    }
    ZQTrackDelayMode delayMode() const override { return first().delayMode; }
    void setDelayMode(ZQTrackDelayMode value) override { set("Delay Unit", &Track::delayMode, value); }
    bool noTranspose() const override { return first().ignoresTransposition; }
    void setNoTranspose(bool value) override { set("No Transpose", &Track::ignoresTransposition, value); }
    bool noReset() const override { return first().ignoresReset; }
    void setNoReset(bool value) override { set("No Reset", &Track::ignoresReset, value); }

    // Passes on the stored number as it is, without the conversion that delayTicks makes. Both
    // views edit the same member, so a change through one shows in the other.
    std::int32_t delayMS() const override { return first().delay; }
    void setDelayMS(std::int32_t value) override { setNumber(delayField, value); }
    void changeDelayMSBy(std::int32_t step) override { changeNumber(delayField, step); }
    std::int32_t transpose() const override { return first().transpose; }
    void setTranspose(std::int32_t value) override { setNumber(transposeField, value); }
    // Relative changes start from each track's own value: tracks at 0 and 12 raised by 5 come to 5
    // and 17.
    void changeTransposeBy(std::int32_t step) override { changeNumber(transposeField, step); }
    std::int32_t velocityOffset() const override { return first().velocityOffset; }
    void setVelocityOffset(std::int32_t value) override { setNumber(velocityOffsetField, value); }
    void changeVelocityOffsetBy(std::int32_t step) override { changeNumber(velocityOffsetField, step); }
    std::int32_t keyLimitLow() const override { return first().lowestKey; }
    // An absolute value may still end up different from track to track, because each is held below
    // its own upper limit: 65 written to tracks with upper limits of 60 and 72 gives 60 and 65.
    void setKeyLimitLow(std::int32_t value) override { setNumber(lowestKeyField, value); }
    void changeKeyLimitLowBy(std::int32_t step) override { changeNumber(lowestKeyField, step); }
    std::int32_t keyLimitHigh() const override { return first().highestKey; }
    void setKeyLimitHigh(std::int32_t value) override { setNumber(highestKeyField, value); }
    void changeKeyLimitHighBy(std::int32_t step) override { changeNumber(highestKeyField, step); }
    std::int32_t velLimitLow() const override { return first().lowestVelocity; }
    void setVelLimitLow(std::int32_t value) override { setNumber(lowestVelocityField, value); }
    void changeVelLimitLowBy(std::int32_t step) override { changeNumber(lowestVelocityField, step); }
    std::int32_t velLimitHigh() const override { return first().highestVelocity; }
    void setVelLimitHigh(std::int32_t value) override { setNumber(highestVelocityField, value); }
    void changeVelLimitHighBy(std::int32_t step) override { changeNumber(highestVelocityField, step); }

private:
    void setNumber(const NumberField& field, Int value) const {
        // The clamping has to happen inside the edit, where the track is known; clamping once
        // beforehand could not respect the other end of a pair.
        edit(field.name, [&](Track& track) { field.write(track, value); });
    }

    void changeNumber(const NumberField& field, Int step) const {
        // The saturating sum may leave the field's range but cannot overflow, and write then
        // brings it back: a velocity offset of 95 raised by 10 is 105 and is stored as 99.
        edit(field.name, [&](Track& track) { field.write(track, saturatingAdd(track.*field.member, step)); });
    }

    // Asked again for each menu, so the entries follow the ports present at that moment.
    std::shared_ptr<const MidiDevices> devices_;
};

} // namespace

std::shared_ptr<ZQMultiTrackInspectorManagerInterface> selectedTracks(std::shared_ptr<SongDocument> document,
                                                                      std::shared_ptr<const MidiDevices> devices) {
    // The manager shares ownership of both, so the document and the devices last at least as long
    // as it does.
    return std::make_shared<SelectedTracks>(std::move(document), std::move(devices));
}

} // namespace zq::example
