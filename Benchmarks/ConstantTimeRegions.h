/*
 * Plays a host's region selection and answers each query from a field, a constant or a simple
 * comparison, so the cost of a call does not depend on `count`. Reads and the gain write pass
 * through answer(), which adds one to `callCount`; the other setters have empty bodies and add
 * nothing. A gain write stores the value and then runs `didChange` synchronously, so the callback
 * must be set before the first write. The macros generate the properties that the benchmarks leave
 * alone, and are undefined at the end so that including files do not see them.
 */
#pragma once

#include "ZQApplication/Host/Region/ZQMultiRegionManagerProtocol.h"

#include <functional>

// The benchmarks edit only the gain. Every other property is the default of its type.
#define ZQ_PROPERTY(Type, getter, setter)                                                                              \
    Type getter() const override {                                                                                     \
        return answer(Type());                                                                                         \
    }                                                                                                                  \
    void setter(Type) override {}
// Adds the changer that moves a property by a step. Step is a parameter of its own because it can
// differ from Type: transpose is an std::int8_t but moves by an std::int16_t. `override` makes the
// compiler reject a signature that does not match the protocol's.
#define ZQ_STEPPED_PROPERTY(Type, getter, setter, changer, Step)                                                       \
    ZQ_PROPERTY(Type, getter, setter)                                                                                  \
    void changer(Step) override {}

namespace zq::benchmarks {

/// A selection of any number of like regions that answers in constant time, so that only the library is measured.
class ConstantTimeRegions final : public ZQMultiRegionManagerProtocol {
public:
    // No list of regions exists behind this number, so 10000 regions cost this class no more than
    // 1.
    std::int32_t count = 1;
    // This field and `regionName` are independent: whoever changes one must set the other to
    // match. Neither runs `didChange`, so the change has to be announced by the caller.
    MultiRegionManagerRegionType types = MultiRegionManagerRegionType::audio;
    std::string regionName = "Audio Region";
    float gain = 0;
    /// Runs after each write.
    std::function<void()> didChange;
    // Mutable because the const getters count too. Reading a field such as `gain` directly is not
    // counted, so a benchmark can check a result without disturbing the number.
    mutable Int callCount = 0;

    std::int32_t numRegions() const override { return answer(count); }
    MultiRegionManagerRegionType regionTypes() const override { return answer(types); }
    bool isQuentaAvailable() const override { return answer(true); }
    bool mixedStateForParamID(TRegionParamID) const override { return answer(false); }
    // One parameter is disabled, whatever the region type.
    bool disabledStateForParamID(TRegionParamID id) const override {
        return answer(id == TRegionParamID::spatialPlayback);
    }

    std::string name() const override { return answer(regionName); }
    void setName(const std::string&) override {}
    float volumeOffset() const override { return answer(gain); }
    // Goes through setVolumeOffset(), so a step is counted once and announced once, like an
    // absolute write. With a gain of 1.5 and a step of 0.5 it stores 2; no range is enforced.
    void changeVolumeOffsetBy(float step) override { setVolumeOffset(gain + step); }
    void setVolumeOffset(float value) override {
        // Stores before announcing, because a listener that reads volumeOffset() from `didChange`
        // must get the new value.
        gain = answer(value);
        didChange();
    }

    // The setters generated from here on drop their argument, so each getter returns the same
    // default even after a write.
    ZQ_PROPERTY(TSeqColorIndex, displayColorIndex, setDisplayColorIndex)
    ZQ_PROPERTY(bool, muted, setMuted)
    ZQ_PROPERTY(bool, looped, setLooped)
    ZQ_STEPPED_PROPERTY(std::int8_t, transpose, setTranspose, changeTransposeBy, std::int16_t)
    ZQ_STEPPED_PROPERTY(std::int8_t, fineTune, setFineTune, changeFineTuneBy, std::int16_t)
    ZQ_STEPPED_PROPERTY(WSignedLength, delay, setDelay, changeDelayBy, WSignedLength)
    ZQ_PROPERTY(bool, reversed, setReversed)
    ZQ_PROPERTY(float, speed, setSpeed)
    ZQ_PROPERTY(TPitchSource, pitchSource, setPitchSource)
    ZQ_PROPERTY(TQuentaFollow, followsTempo, setFollowsTempo)
    ZQ_PROPERTY(std::int32_t, originalTempo, setOriginalTempo)
    ZQ_PROPERTY(std::int8_t, dynamics, setDynamics)
    ZQ_PROPERTY(std::int8_t, gateLength, setGateLength)
    ZQ_PROPERTY(bool, clipLength, setClipLength)
    ZQ_PROPERTY(std::int32_t, fadeInStyle, setFadeInStyle)
    ZQ_STEPPED_PROPERTY(std::uint32_t, fadeInLength, setFadeInLength, changeFadeInLengthBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int8_t, fadeInCurve, setFadeInCurve, changeFadeInCurveBy, std::int16_t)
    ZQ_PROPERTY(std::int32_t, fadeOutStyle, setFadeOutStyle)
    ZQ_PROPERTY(std::int8_t, fadeOutType, setFadeOutType)
    ZQ_STEPPED_PROPERTY(std::uint32_t, fadeOutLength, setFadeOutLength, changeFadeOutLengthBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int8_t, fadeOutCurve, setFadeOutCurve, changeFadeOutCurveBy, std::int16_t)
    ZQ_PROPERTY(TGrooveID, contentQuantization, setContentQuantization)
    ZQ_PROPERTY(bool, midiNoteQuantizationUsesSorvad, setMidiNoteQuantizationUsesSorvad)
    ZQ_STEPPED_PROPERTY(std::int16_t, contentQuantizationQStrength, setContentQuantizationQStrength,
                        changeContentQuantizationQStrengthBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int16_t, contentQuantizationQSwing, setContentQuantizationQSwing,
                        changeContentQuantizationQSwingBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int16_t, contentQuantizationQRange, setContentQuantizationQRange,
                        changeContentQuantizationQRangeBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int16_t, midiNoteQuantizationQVelocity, setMidiNoteQuantizationQVelocity,
                        changeMidiNoteQuantizationQVelocityBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int16_t, midiNoteQuantizationQLength, setMidiNoteQuantizationQLength,
                        changeMidiNoteQuantizationQLengthBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int16_t, midiNoteQuantizationQFlam, setMidiNoteQuantizationQFlam,
                        changeMidiNoteQuantizationQFlamBy, std::int32_t)
    ZQ_STEPPED_PROPERTY(std::int16_t, midiNoteQuantizationQAntiFlam, setMidiNoteQuantizationQAntiFlam,
                        changeMidiNoteQuantizationQAntiFlamBy, std::int32_t)
    ZQ_PROPERTY(SpatialOutputFormat, spatialFormat, setSpatialFormat)
    ZQ_PROPERTY(bool, spatialVoiceIsolationEnabled, setSpatialVoiceIsolationEnabled)
    ZQ_PROPERTY(SpatialStyle, spatialMode, setSpatialMode)
    ZQ_STEPPED_PROPERTY(float, spatialAmbienceRemoval, setSpatialAmbienceRemoval, changeSpatialAmbienceRemovalBy, float)
    ZQ_PROPERTY(bool, positionLocked, setPositionLocked)
    ZQ_STEPPED_PROPERTY(WClock, regionRelClock, setRegionRelClock, changeRegionRelClockBy, WSignedLength)
    ZQ_STEPPED_PROPERTY(WLength, regionLength, setRegionLength, changeRegionLengthBy, WSignedLength)

private:
    // Value is deduced from the argument, so Type() in the macros comes back as exactly the
    // getter's type.
    template <class Value>
    Value answer(Value value) const {
        ++callCount;
        return value;
    }
};

} // namespace zq::benchmarks

#undef ZQ_STEPPED_PROPERTY
#undef ZQ_PROPERTY
