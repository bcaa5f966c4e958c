/*
 * Forms the boundary between a region inspector and the host's selection, without state or
 * behaviour of its own. An inspector learns what it deals with from the count, the type bits and
 * the availability queries, reads properties through getters, and sends edits back as absolute
 * values or as steps. One getter's answer says little about several regions, so it belongs with
 * the mixed query for the same property. `TRegionParamID` links these queries with
 * `RegionParameterChanges`, which names the properties that a change touched.
 */
#pragma once

#include "ZQApplication/Host/ClockTypes.h"
#include "ZQApplication/Host/Region/RegionTypes.h"

#include <string>

namespace zq {

/// The selected regions (or takes, or the defaults for new regions), as the host presents them to a region inspector.
///
/// A getter answers for one of the regions, and `mixedStateForParamID` says whether the others differ. A setter writes
/// every region; a `change...By` moves each from its own value. Keeping values in range is up to the host.
class ZQMultiRegionManagerProtocol {
public:
    virtual ~ZQMultiRegionManagerProtocol() = default;

    virtual std::int32_t numRegions() const = 0;
    // A set of bits, to be tested with `contains` rather than `==`: audio and MIDI regions
    // together give 1 | 2 = 3, which contains audio but equals neither kind.
    virtual MultiRegionManagerRegionType regionTypes() const = 0;
    virtual bool isQuentaAvailable() const = 0;
    virtual bool mixedStateForParamID(TRegionParamID) const = 0;
    /// Greys the row. Reverse, pitch source and the spatial settings are hidden instead.
    virtual bool disabledStateForParamID(TRegionParamID) const = 0;

    virtual std::string name() const = 0;
    virtual void setName(const std::string&) = 0;
    virtual TSeqColorIndex displayColorIndex() const = 0;
    virtual void setDisplayColorIndex(TSeqColorIndex) = 0;
    virtual bool muted() const = 0;
    virtual void setMuted(bool) = 0;
    virtual bool looped() const = 0;
    virtual void setLooped(bool) = 0;
    /// 1 stands for 30 dB of gain, or 99 steps of velocity.
    virtual float volumeOffset() const = 0;
    // On the getter's scale, so 0.1 stands for 3 dB of gain and -0.5 for 15 dB of cut.
    virtual void setVolumeOffset(float) = 0;
    virtual void changeVolumeOffsetBy(float) = 0;
    virtual std::int8_t transpose() const = 0;
    // With regions at 0 and 5, setting 2 leaves both at 2, while a change by 2 gives 2 and 7.
    virtual void setTranspose(std::int8_t) = 0;
    // The step is wider than the value because two `std::int8_t` values can lie 255 apart, from
    // -128 to 127, which only a larger type can hold. Fine tuning and the fade curves follow the
    // same pattern.
    virtual void changeTransposeBy(std::int16_t) = 0;
    virtual std::int8_t fineTune() const = 0;
    virtual void setFineTune(std::int8_t) = 0;
    virtual void changeFineTuneBy(std::int16_t) = 0;
    // Value and step share one type here, unlike the region's position and length, whose steps
    // have a different type from the value.
    virtual WSignedLength delay() const = 0;
    virtual void setDelay(WSignedLength) = 0;
    virtual void changeDelayBy(WSignedLength) = 0;
    virtual bool reversed() const = 0;
    virtual void setReversed(bool) = 0;
    virtual float speed() const = 0;
    virtual void setSpeed(float) = 0;
    virtual TPitchSource pitchSource() const = 0;
    virtual void setPitchSource(TPitchSource) = 0;
    // Test for `> 0`, not for non-zero: the type is signed, and a negative value does not follow
    // the tempo.
    virtual TQuentaFollow followsTempo() const = 0;
    virtual void setFollowsTempo(TQuentaFollow) = 0;
    /// Beats per minute times 10000; 0 when unknown.
    virtual std::int32_t originalTempo() const = 0;
    // In the getter's unit: 92.5 beats per minute is passed as 925000.
    virtual void setOriginalTempo(std::int32_t) = 0;
    virtual std::int8_t dynamics() const = 0;
    virtual void setDynamics(std::int8_t) = 0;
    virtual std::int8_t gateLength() const = 0;
    virtual void setGateLength(std::int8_t) = 0;
    virtual bool clipLength() const = 0;
    virtual void setClipLength(bool) = 0;

    virtual std::int32_t fadeInStyle() const = 0;
    virtual void setFadeInStyle(std::int32_t) = 0;
    /// In milliseconds, like the length of the fade-out.
    virtual std::uint32_t fadeInLength() const = 0;
    virtual void setFadeInLength(std::uint32_t) = 0;
    // Signed although the length is not, which lets a fade shrink: -250 turns 1000 ms into 750.
    // For a region at 100 ms the sum is below zero, which the unsigned length cannot hold, so the
    // host has to limit it before storing.
    virtual void changeFadeInLengthBy(std::int32_t) = 0;
    virtual std::int8_t fadeInCurve() const = 0;
    virtual void setFadeInCurve(std::int8_t) = 0;
    virtual void changeFadeInCurveBy(std::int16_t) = 0;
    virtual std::int32_t fadeOutStyle() const = 0;
    virtual void setFadeOutStyle(std::int32_t) = 0;
    virtual std::int8_t fadeOutType() const = 0;
    virtual void setFadeOutType(std::int8_t) = 0;
    virtual std::uint32_t fadeOutLength() const = 0;
    virtual void setFadeOutLength(std::uint32_t) = 0;
    virtual void changeFadeOutLengthBy(std::int32_t) = 0;
    virtual std::int8_t fadeOutCurve() const = 0;
    virtual void setFadeOutCurve(std::int8_t) = 0;
    virtual void changeFadeOutCurveBy(std::int16_t) = 0;

    virtual TGrooveID contentQuantization() const = 0;
    virtual void setContentQuantization(TGrooveID) = 0;
    virtual bool midiNoteQuantizationUsesSorvad() const = 0;
    virtual void setMidiNoteQuantizationUsesSorvad(bool) = 0;
    virtual std::int16_t contentQuantizationQStrength() const = 0;
    virtual void setContentQuantizationQStrength(std::int16_t) = 0;
    // The step has 32 bits because two 16-bit values can lie up to 65535 apart.
    virtual void changeContentQuantizationQStrengthBy(std::int32_t) = 0;
    virtual std::int16_t contentQuantizationQSwing() const = 0;
    virtual void setContentQuantizationQSwing(std::int16_t) = 0;
    virtual void changeContentQuantizationQSwingBy(std::int32_t) = 0;
    virtual std::int16_t contentQuantizationQRange() const = 0;
    virtual void setContentQuantizationQRange(std::int16_t) = 0;
    virtual void changeContentQuantizationQRangeBy(std::int32_t) = 0;
    virtual std::int16_t midiNoteQuantizationQVelocity() const = 0;
    virtual void setMidiNoteQuantizationQVelocity(std::int16_t) = 0;
    virtual void changeMidiNoteQuantizationQVelocityBy(std::int32_t) = 0;
    virtual std::int16_t midiNoteQuantizationQLength() const = 0;
    virtual void setMidiNoteQuantizationQLength(std::int16_t) = 0;
    virtual void changeMidiNoteQuantizationQLengthBy(std::int32_t) = 0;
    virtual std::int16_t midiNoteQuantizationQFlam() const = 0;
    virtual void setMidiNoteQuantizationQFlam(std::int16_t) = 0;
    virtual void changeMidiNoteQuantizationQFlamBy(std::int32_t) = 0;
    virtual std::int16_t midiNoteQuantizationQAntiFlam() const = 0;
    virtual void setMidiNoteQuantizationQAntiFlam(std::int16_t) = 0;
    virtual void changeMidiNoteQuantizationQAntiFlamBy(std::int32_t) = 0;

    virtual SpatialOutputFormat spatialFormat() const = 0;
    virtual void setSpatialFormat(SpatialOutputFormat) = 0;
    virtual bool spatialVoiceIsolationEnabled() const = 0;
    virtual void setSpatialVoiceIsolationEnabled(bool) = 0;
    virtual SpatialStyle spatialMode() const = 0;
    virtual void setSpatialMode(SpatialStyle) = 0;
    /// From 0 to 1.
    virtual float spatialAmbienceRemoval() const = 0;
    virtual void setSpatialAmbienceRemoval(float) = 0;
    // Regions at 0.25 and 0.75 moved by 0.5 would reach 0.75 and 1.25, and the host has to keep
    // the second within 1.
    virtual void changeSpatialAmbienceRemovalBy(float) = 0;

    virtual bool positionLocked() const = 0;
    virtual void setPositionLocked(bool) = 0;
    virtual WClock regionRelClock() const = 0;
    virtual void setRegionRelClock(WClock) = 0;
    virtual void changeRegionRelClockBy(WSignedLength) = 0;
    virtual WLength regionLength() const = 0;
    virtual void setRegionLength(WLength) = 0;
    virtual void changeRegionLengthBy(WSignedLength) = 0;
};

} // namespace zq
