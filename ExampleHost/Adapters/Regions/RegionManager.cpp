/*
 * Lets a region inspector read and edit the selected regions as if they were one. Getters answer
 * with the first region's value, while mixedStateForParamID() tells whether the regions differ in
 * it and disabledStateForParamID() whether it can be edited. Setters hand over a value and the
 * methods named change...By a step, both through regions_ with a label and often a range.
 * Positions, lengths and the delay are stored in ticks and converted here. Ranges shared with
 * cells come from limits; the others stand at the top.
 */
#include "ExampleHost/Adapters/Regions/RegionManager.h"

#include "ExampleHost/Adapters/Regions/PlaybackLimits.h"

namespace zq::example {
namespace {

using ID = TRegionParamID;
using Type = MultiRegionManagerRegionType;

// In ticks. A delay may be negative, but it reaches much further forward than back.
constexpr Limits<Ticks> delayLimits{-999, 9999};
// A fade cannot be shorter than 0, even though the steps that change it are signed.
constexpr Limits<int> fadeLimits{0, 99999};
// Both ends fit the signed byte in which the interface passes a curve.
constexpr Limits<int> curveLimits{-99, 99};
constexpr Limits<float> ambienceLimits{0, 1};

// The kind's raw value is the index, from 0 for audio to 6 for midiTakeFolder. The table must keep
// the order of those raw values, and a new kind needs an entry, since the index is not checked.
// The order is not that of the cells' table, which has no corvel and puts pattern at 3.
Type typeOf(const Region& region) {
    constexpr Type inOrderOfKinds[]{Type::audio,         Type::midi,    Type::brevin,
                                    Type::corvel,        Type::pattern, Type::audioTakeFolder,
                                    Type::midiTakeFolder};
    return inOrderOfKinds[rawValue(region.kind)];
}

// Decides whether the pitch source can be edited. It has the shape of a test on one region, so
// that every() can take it just as it takes a field.
bool canFollowChords(const Region& region) {
    return region.kind == RegionKind::pattern || region.kind == RegionKind::corvel;
}

// The one object behind all the parameters of the region inspector. Unlike the cells, which have a
// second class for steps, it takes values and steps side by side. The setter and the step method
// of a parameter must use the same field, label and range, or typing a value and dragging it would
// follow different rules.
class RegionManager final : public ZQMultiRegionManagerProtocol {
public:
    explicit RegionManager(SelectedObjects<Region> regions) : regions_(std::move(regions)) {}

    // The count is unsigned and may be wider than the 32 bits asked for, hence the conversion.
    std::int32_t numRegions() const override { return saturate<std::int32_t>(regions_.all().size()); }
    // One region without a tempo analysis makes this false for the whole selection.
    bool isQuentaAvailable() const override { return regions_.every(&Region::hasTempoAnalysis); }

    // Starts from none and joins the type of each region with |, so an audio and a MIDI region
    // together report both types. With no regions the result stays none.
    Type regionTypes() const override {
        Type types = Type::none;
        for (const Region* region : regions_.all())
            types = types | typeOf(*region);
        return types;
    }

    // Pairs each ID with the field that its getter reads. Some names differ: fadeInTime goes with
    // fadeInLength, lock with isLocked and quantize with groove. A new parameter needs a case
    // here, or regions that differ in it are reported as agreeing.
    bool mixedStateForParamID(ID id) const override {
        switch (id) {
        case ID::name:
            return regions_.isMixed(&Region::name);
        case ID::transpose:
            return regions_.isMixed(&Region::transpose);
        case ID::mute:
            return regions_.isMixed(&Region::muted);
        case ID::loop:
            return regions_.isMixed(&Region::looped);
        case ID::volumeOffset:
            return regions_.isMixed(&Region::volumeOffset);
        case ID::fineTune:
            return regions_.isMixed(&Region::fineTune);
        case ID::delay:
            return regions_.isMixed(&Region::delay);
        case ID::reverse:
            return regions_.isMixed(&Region::reversed);
        case ID::speed:
            return regions_.isMixed(&Region::speed);
        case ID::pitchSource:
            return regions_.isMixed(&Region::pitchSource);
        case ID::followTempo:
            return regions_.isMixed(&Region::followsTempo);
        case ID::dynamics:
            return regions_.isMixed(&Region::dynamics);
        case ID::gateTime:
            return regions_.isMixed(&Region::gateLength);
        case ID::clipLength:
            // A switch, read by clipLength(); the region's own length has the ID length.
            return regions_.isMixed(&Region::clipsNotes);
        case ID::fadeInStyle:
            return regions_.isMixed(&Region::fadeInStyle);
        case ID::fadeInCurve:
            return regions_.isMixed(&Region::fadeInCurve);
        case ID::fadeInTime:
            return regions_.isMixed(&Region::fadeInLength);
        case ID::fadeOutStyle:
            return regions_.isMixed(&Region::fadeOutStyle);
        case ID::fadeOutType:
            return regions_.isMixed(&Region::fadeOutType);
        case ID::fadeOutCurve:
            return regions_.isMixed(&Region::fadeOutCurve);
        case ID::fadeOutTime:
            return regions_.isMixed(&Region::fadeOutLength);
        case ID::quantize:
            return regions_.isMixed(&Region::groove);
        case ID::qAlgorithm:
            return regions_.isMixed(&Region::usesSorvad);
        case ID::qSwing:
            return regions_.isMixed(&Region::qSwing);
        case ID::qStrength:
            return regions_.isMixed(&Region::qStrength);
        case ID::qRange:
            return regions_.isMixed(&Region::qRange);
        case ID::qFlam:
            return regions_.isMixed(&Region::qFlam);
        case ID::qAntiFlam:
            return regions_.isMixed(&Region::qAntiFlam);
        case ID::qVelocity:
            return regions_.isMixed(&Region::qVelocity);
        case ID::qLength:
            return regions_.isMixed(&Region::qLength);
        case ID::lock:
            return regions_.isMixed(&Region::isLocked);
        case ID::position:
            return regions_.isMixed(&Region::position);
        case ID::length:
            return regions_.isMixed(&Region::length);
        case ID::originalTempo:
            return regions_.isMixed(&Region::originalTempo);
        case ID::color:
            return regions_.isMixed(&Region::color);
        case ID::spatialPlayback:
            return regions_.isMixed(&Region::isSpatialRecording);
        case ID::spatialMode:
            return regions_.isMixed(&Region::spatialMode);
        case ID::spatialAmbience:
            return regions_.isMixed(&Region::ambienceRemoval);
        }
        // Reached by IDs that have no case above, which count as not mixed.
        return false;
    }

    // Most cases ask that every region qualify, so a single one that does not disables the
    // parameter. Two pattern regions can have their pitch source edited; with an audio region
    // added to them, they cannot. Position works the other way round: one locked region is enough
    // to disable it.
    bool disabledStateForParamID(ID id) const override {
        switch (id) {
        case ID::pitchSource:
            return !regions_.every(canFollowChords);
        case ID::position:
            return regions_.any(&Region::isLocked);
        case ID::spatialPlayback:
            return !regions_.every(&Region::isSpatialRecording);
        // Both belong to voice isolation and so share one condition, the switch that
        // setSpatialVoiceIsolationEnabled() writes.
        case ID::spatialMode:
        case ID::spatialAmbience:
            return !regions_.every(&Region::isolatesVoice);
        default:
            return false;
        }
    }

    std::string name() const override { return first().name; }
    // Goes through rename(), where the other setters use set().
    void setName(const std::string& value) override { regions_.rename("Rename", &Region::name, value); }
    TSeqColorIndex displayColorIndex() const override { return first().color; }
    void setDisplayColorIndex(TSeqColorIndex value) override { regions_.set("Color", &Region::color, value); }
    bool muted() const override { return first().muted; }
    void setMuted(bool value) override { regions_.set("Mute", &Region::muted, value); }
    bool looped() const override { return first().looped; }
    void setLooped(bool value) override { regions_.set("Loop", &Region::looped, value); }
    float volumeOffset() const override { return first().volumeOffset; }
    void setVolumeOffset(float value) override {
        regions_.set("Level", &Region::volumeOffset, value, limits::volumeOffset);
    }
    // Passes on the step and not a sum with the first region's level, which would give regions
    // with different levels one and the same.
    void changeVolumeOffsetBy(float step) override {
        regions_.change("Level", &Region::volumeOffset, step, limits::volumeOffset);
    }
    // The limits of -96 and 96 lie within a signed byte.
    std::int8_t transpose() const override { return saturate<std::int8_t>(first().transpose); }
    void setTranspose(std::int8_t value) override {
        regions_.set("Transpose", &Region::transpose, value, limits::transpose);
    }
    // The step is wider than the value: going from -96 to 96 takes a step of 192, more than a
    // signed byte holds.
    void changeTransposeBy(std::int16_t step) override {
        regions_.change("Transpose", &Region::transpose, step, limits::transpose);
    }
    std::int8_t fineTune() const override { return saturate<std::int8_t>(first().fineTune); }
    void setFineTune(std::int8_t value) override {
        regions_.set("Fine Tune", &Region::fineTune, value, limits::fineTune);
    }
    void changeFineTuneBy(std::int16_t step) override {
        regions_.change("Fine Tune", &Region::fineTune, step, limits::fineTune);
    }
    // A signed length, because a region may also play early.
    WSignedLength delay() const override { return WSignedLength::fromMIDITicks(first().delay); }
    // Converted first, since delayLimits is in ticks.
    void setDelay(WSignedLength value) override {
        regions_.set("Delay", &Region::delay, value.toMIDITicks(), delayLimits);
    }
    void changeDelayBy(WSignedLength step) override {
        regions_.change("Delay", &Region::delay, step.toMIDITicks(), delayLimits);
    }
    bool reversed() const override { return first().reversed; }
    void setReversed(bool value) override { regions_.set("Reverse", &Region::reversed, value); }
    float speed() const override { return first().speed; }
    void setSpeed(float value) override { regions_.set("Speed", &Region::speed, value); }
    // A choice held as a number, so it is converted to the interface's type and passed back
    // without a range.
    TPitchSource pitchSource() const override { return saturate<TPitchSource>(first().pitchSource); }
    void setPitchSource(TPitchSource value) override { regions_.set("Pitch Source", &Region::pitchSource, value); }
    TQuentaFollow followsTempo() const override { return saturate<TQuentaFollow>(first().followsTempo); }
    void setFollowsTempo(TQuentaFollow value) override { regions_.set("Follow Tempo", &Region::followsTempo, value); }
    // Passed in the field's own unit, with the same range as for cells, 50,000 to 9,900,000.
    std::int32_t originalTempo() const override { return first().originalTempo; }
    void setOriginalTempo(std::int32_t value) override {
        regions_.set("Original Tempo", &Region::originalTempo, value, limits::originalTempo);
    }
    // A menu number and not a percentage: 0 stands for 100%. The region menu uses the same signed
    // byte type.
    std::int8_t dynamics() const override { return saturate<std::int8_t>(first().dynamics); }
    void setDynamics(std::int8_t value) override { regions_.set("Dynamics", &Region::dynamics, value); }
    std::int8_t gateLength() const override { return saturate<std::int8_t>(first().gateLength); }
    void setGateLength(std::int8_t value) override { regions_.set("Gate Time", &Region::gateLength, value); }
    // Says whether notes are clipped and is not a length, in spite of its name; regionLength()
    // gives the length.
    bool clipLength() const override { return first().clipsNotes; }
    void setClipLength(bool value) override { regions_.set("Clip Length", &Region::clipsNotes, value); }

    std::int32_t fadeInStyle() const override { return first().fadeInStyle; }
    // The setters for both fades share the label "Fade", though each writes a single field.
    void setFadeInStyle(std::int32_t value) override { regions_.set("Fade", &Region::fadeInStyle, value); }
    std::uint32_t fadeInLength() const override { return saturate<std::uint32_t>(first().fadeInLength); }
    // Passed on as a plain number with fadeLimits, without the conversion to ticks that delays and
    // lengths go through.
    void setFadeInLength(std::uint32_t value) override {
        regions_.set("Fade", &Region::fadeInLength, value, fadeLimits);
    }
    // The length is unsigned but the step is signed, so that a fade can also be shortened.
    void changeFadeInLengthBy(std::int32_t step) override {
        regions_.change("Fade", &Region::fadeInLength, step, fadeLimits);
    }
    std::int8_t fadeInCurve() const override { return saturate<std::int8_t>(first().fadeInCurve); }
    void setFadeInCurve(std::int8_t value) override { regions_.set("Fade", &Region::fadeInCurve, value, curveLimits); }
    // From one end of the curve to the other is a step of 198, too much for the signed byte that
    // holds the value.
    void changeFadeInCurveBy(std::int16_t step) override {
        regions_.change("Fade", &Region::fadeInCurve, step, curveLimits);
    }
    std::int32_t fadeOutStyle() const override { return first().fadeOutStyle; }
    void setFadeOutStyle(std::int32_t value) override { regions_.set("Fade", &Region::fadeOutStyle, value); }
    // Only the fade out has a type; its menu runs from 0 for "To Silence" to 3 for "S-Curve".
    std::int8_t fadeOutType() const override { return saturate<std::int8_t>(first().fadeOutType); }
    void setFadeOutType(std::int8_t value) override { regions_.set("Fade", &Region::fadeOutType, value); }
    std::uint32_t fadeOutLength() const override { return saturate<std::uint32_t>(first().fadeOutLength); }
    void setFadeOutLength(std::uint32_t value) override {
        regions_.set("Fade", &Region::fadeOutLength, value, fadeLimits);
    }
    void changeFadeOutLengthBy(std::int32_t step) override {
        regions_.change("Fade", &Region::fadeOutLength, step, fadeLimits);
    }
    std::int8_t fadeOutCurve() const override { return saturate<std::int8_t>(first().fadeOutCurve); }
    void setFadeOutCurve(std::int8_t value) override {
        regions_.set("Fade", &Region::fadeOutCurve, value, curveLimits);
    }
    void changeFadeOutCurveBy(std::int16_t step) override {
        regions_.change("Fade", &Region::fadeOutCurve, step, curveLimits);
    }

    TGrooveID contentQuantization() const override { return saturate<TGrooveID>(first().groove); }
    // From here to the anti-flam methods the edits share the label "Quantize".
    void setContentQuantization(TGrooveID value) override { regions_.set("Quantize", &Region::groove, value); }
    bool midiNoteQuantizationUsesSorvad() const override { return first().usesSorvad; }
    void setMidiNoteQuantizationUsesSorvad(bool value) override {
        regions_.set("Quantize", &Region::usesSorvad, value);
    }
    // Fields are narrowed to 16 bits for the interface, which the ranges used here, at most 3840
    // either way, fit easily.
    std::int16_t contentQuantizationQStrength() const override { return saturate<std::int16_t>(first().qStrength); }
    void setContentQuantizationQStrength(std::int16_t value) override {
        regions_.set("Quantize", &Region::qStrength, value, limits::percent);
    }
    void changeContentQuantizationQStrengthBy(std::int32_t step) override {
        regions_.change("Quantize", &Region::qStrength, step, limits::percent);
    }
    std::int16_t contentQuantizationQSwing() const override { return saturate<std::int16_t>(first().qSwing); }
    void setContentQuantizationQSwing(std::int16_t value) override {
        regions_.set("Quantize", &Region::qSwing, value, limits::qSwing);
    }
    // Steps come in 32 bits although the value has 16.
    void changeContentQuantizationQSwingBy(std::int32_t step) override {
        regions_.change("Quantize", &Region::qSwing, step, limits::qSwing);
    }
    std::int16_t contentQuantizationQRange() const override { return saturate<std::int16_t>(first().qRange); }
    void setContentQuantizationQRange(std::int16_t value) override {
        regions_.set("Quantize", &Region::qRange, value, limits::qTicks);
    }
    void changeContentQuantizationQRangeBy(std::int32_t step) override {
        regions_.change("Quantize", &Region::qRange, step, limits::qTicks);
    }
    std::int16_t midiNoteQuantizationQVelocity() const override { return saturate<std::int16_t>(first().qVelocity); }
    // Velocity and length share limits::qAmount, which runs from -99 to 127 and so is not the same
    // on both sides of 0.
    void setMidiNoteQuantizationQVelocity(std::int16_t value) override {
        regions_.set("Quantize", &Region::qVelocity, value, limits::qAmount);
    }
    void changeMidiNoteQuantizationQVelocityBy(std::int32_t step) override {
        regions_.change("Quantize", &Region::qVelocity, step, limits::qAmount);
    }
    std::int16_t midiNoteQuantizationQLength() const override { return saturate<std::int16_t>(first().qLength); }
    void setMidiNoteQuantizationQLength(std::int16_t value) override {
        regions_.set("Quantize", &Region::qLength, value, limits::qAmount);
    }
    void changeMidiNoteQuantizationQLengthBy(std::int32_t step) override {
        regions_.change("Quantize", &Region::qLength, step, limits::qAmount);
    }
    std::int16_t midiNoteQuantizationQFlam() const override { return saturate<std::int16_t>(first().qFlam); }
    void setMidiNoteQuantizationQFlam(std::int16_t value) override {
        regions_.set("Quantize", &Region::qFlam, value, limits::qTicks);
    }
    void changeMidiNoteQuantizationQFlamBy(std::int32_t step) override {
        regions_.change("Quantize", &Region::qFlam, step, limits::qTicks);
    }
    // Anti-flam is a percentage from 0 to 100, unlike flam, which runs from -3840 to 3840.
    std::int16_t midiNoteQuantizationQAntiFlam() const override { return saturate<std::int16_t>(first().qAntiFlam); }
    void setMidiNoteQuantizationQAntiFlam(std::int16_t value) override {
        regions_.set("Quantize", &Region::qAntiFlam, value, limits::percent);
    }
    void changeMidiNoteQuantizationQAntiFlamBy(std::int32_t step) override {
        regions_.change("Quantize", &Region::qAntiFlam, step, limits::percent);
    }

    SpatialOutputFormat spatialFormat() const override { return first().spatialFormat; }
    void setSpatialFormat(SpatialOutputFormat value) override {
        regions_.set("Spatial Playback", &Region::spatialFormat, value);
    }
    // This switch also decides whether mode and ambience can be edited; see
    // disabledStateForParamID().
    bool spatialVoiceIsolationEnabled() const override { return first().isolatesVoice; }
    void setSpatialVoiceIsolationEnabled(bool value) override {
        regions_.set("Spatial Playback", &Region::isolatesVoice, value);
    }
    SpatialStyle spatialMode() const override { return first().spatialMode; }
    void setSpatialMode(SpatialStyle value) override { regions_.set("Spatial Playback", &Region::spatialMode, value); }
    float spatialAmbienceRemoval() const override { return first().ambienceRemoval; }
    // A fraction from 0 to 1, not a percentage.
    void setSpatialAmbienceRemoval(float value) override {
        regions_.set("Spatial Playback", &Region::ambienceRemoval, value, ambienceLimits);
    }
    void changeSpatialAmbienceRemovalBy(float step) override {
        regions_.change("Spatial Playback", &Region::ambienceRemoval, step, ambienceLimits);
    }

    bool positionLocked() const override { return first().isLocked; }
    // A locked region makes the position of the whole selection count as disabled.
    void setPositionLocked(bool value) override { regions_.set("Lock", &Region::isLocked, value); }
    WClock regionRelClock() const override { return WClock::fromMIDITicks(first().position); }
    // The clock becomes ticks before the range of 0 to 998 bars is applied to it.
    void setRegionRelClock(WClock value) override {
        regions_.set("Position", &Region::position, value.toMIDITicks(), limits::position);
    }
    // A position is moved by a signed length and not by another clock, so that regions can go back
    // as well as forward.
    void changeRegionRelClockBy(WSignedLength step) override {
        regions_.change("Position", &Region::position, step.toMIDITicks(), limits::position);
    }
    WLength regionLength() const override { return WLength::fromMIDITicks(first().length); }
    // The lowest length is 1 tick, so a region of no length is outside the range.
    void setRegionLength(WLength value) override {
        regions_.set("Length", &Region::length, value.toMIDITicks(), limits::length);
    }
    void changeRegionLengthBy(WSignedLength step) override {
        regions_.change("Length", &Region::length, step.toMIDITicks(), limits::length);
    }

private:
    // Getters that show a single value share this, so that all of them describe the same region.
    const Region& first() const { return regions_.first(); }

    // The only state of the class. No value is cached here, so each call asks it again.
    SelectedObjects<Region> regions_;
};

} // namespace

// Hands out the class as its protocol, since the class itself is local to this file. The regions
// are moved in, which spares a second copy.
std::shared_ptr<ZQMultiRegionManagerProtocol> makeRegionManager(SelectedObjects<Region> regions) {
    return std::make_shared<RegionManager>(std::move(regions));
}

} // namespace zq::example
