/*
 * Declares the stepwise counterpart of the setters in `VantriClipProperties`, which write one
 * value to every cell. With cells at 2 and 5, a step of 3 gives 5 and 8, so their differences
 * survive. The first group takes only steps, and the second takes a flag that chooses between a
 * step and a new value.
 */
#pragma once

#include "ZQApplication/Host/ClockTypes.h"

#include <cstdint>

namespace zq {

/// Moves each of the cells that a `VantriClipProperties` stands for from its own value.
class VantriClipRelativeProperties {
public:
    virtual ~VantriClipRelativeProperties() = default;

    // The step is signed, so a negative one transposes down.
    virtual void setRelativeSemitoneTransposition(std::int32_t) = 0;
    virtual void setRelativePlayFromOffset(WSignedLength) = 0;
    virtual void setRelativeLoopSectionStart(WSignedLength) = 0;
    virtual void setRelativeLoopSectionEnd(WSignedLength) = 0;
    virtual void setRelativeLoopSectionLength(WSignedLength) = 0;
    // The step is signed but the bound is a `WLength`: it is a length in its own right, not a
    // further step.
    virtual void setRelativeLoopSectionLength(WSignedLength, WLength lowerBound) = 0;
    virtual void setRelativePlayableLength(WSignedLength) = 0;
    virtual void setRelativeSpeed(float) = 0;
    virtual void setRelativeClipLength(WSignedLength) = 0;
    virtual void setRelativeClipLength(WSignedLength, WLength lowerBound) = 0;
    virtual void setRelativeVolumeOffset(float) = 0;
    // Swing, strength and the move of the whole loop section exist only as steps, with no
    // counterpart in the group that takes a flag.
    virtual void setRelativeContentQuantizationQSwing(std::int32_t) = 0;
    virtual void setRelativeMidiNoteQuantizationQVelocity(std::int32_t) = 0;
    virtual void setRelativeMidiNoteQuantizationQLength(std::int32_t) = 0;
    virtual void setRelativeMidiNoteQuantizationQRange(std::int32_t) = 0;
    virtual void setRelativeMidiNoteQuantizationQFlam(std::int32_t) = 0;
    virtual void setRelativeMidiNoteQuantizationQStrength(std::int32_t) = 0;
    virtual void setRelativeFineTune(std::int32_t) = 0;
    virtual void setRelativeCompress(std::int32_t) = 0;
    virtual void setRelativeGateLength(std::int32_t) = 0;
    virtual void moveLoopSectionRelativeByOffset(WSignedLength) = 0;

    // These take the value as a step or as the new value, as `relative` says.
    virtual void setSemitoneTransposition(std::int32_t, bool relative) = 0;
    // The parameter is signed because it may be a step backwards, even though the plain setter of
    // `VantriClipProperties` takes a `WLength`.
    virtual void setPlayFromOffset(WSignedLength, bool relative) = 0;
    virtual void setLoopSectionStart(WSignedLength, bool relative) = 0;
    virtual void setLoopSectionEnd(WSignedLength, bool relative) = 0;
    virtual void setLoopSectionLength(WSignedLength, bool relative) = 0;
    virtual void setPlayableLength(WSignedLength, bool relative) = 0;
    virtual void setSpeed(float, bool relative) = 0;
    virtual void setClipLength(WSignedLength, bool relative) = 0;
    virtual void setVolumeOffset(float, bool relative) = 0;
    virtual void setMidiNoteQuantizationQVelocity(std::int32_t, bool relative) = 0;
    virtual void setMidiNoteQuantizationQLength(std::int32_t, bool relative) = 0;
    virtual void setMidiNoteQuantizationQRange(std::int32_t, bool relative) = 0;
    virtual void setMidiNoteQuantizationQFlam(std::int32_t, bool relative) = 0;
    virtual void setFineTune(std::int32_t, bool relative) = 0;
    // Wider than the `std::uint8_t` of the plain setter, which leaves room for negative steps. An
    // implementation has to bring the result back into 0 to 255 before storing it there.
    virtual void setCompress(std::int32_t, bool relative) = 0;
    virtual void setGateLength(std::int32_t, bool relative) = 0;
};

} // namespace zq
