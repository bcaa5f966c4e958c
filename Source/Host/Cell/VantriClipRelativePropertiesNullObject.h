/*
 * Implements the whole interface with empty bodies, so callers can send steps without first
 * checking whether the host supports them. It holds no state and touches no
 * `VantriClipProperties`, so nothing a caller reads there changes.
 */
#pragma once

#include "ZQApplication/Host/Cell/VantriClipRelativeProperties.h"

namespace zq {

/// Ignores every step. A host can derive from it to override only the steps that it supports.
class VantriClipRelativePropertiesNullObject : public VantriClipRelativeProperties {
public:
    void setRelativeSemitoneTransposition(std::int32_t) override {}
    void setRelativePlayFromOffset(WSignedLength) override {}
    void setRelativeLoopSectionStart(WSignedLength) override {}
    void setRelativeLoopSectionEnd(WSignedLength) override {}
    void setRelativeLoopSectionLength(WSignedLength) override {}
    // The bound is ignored too, so a length already below it is not raised. A derived class that
    // overrides just one of the two overloads hides the other from calls made through the derived
    // type, though not from calls through the interface.
    void setRelativeLoopSectionLength(WSignedLength, WLength) override {}
    void setRelativePlayableLength(WSignedLength) override {}
    void setRelativeSpeed(float) override {}
    void setRelativeClipLength(WSignedLength) override {}
    void setRelativeClipLength(WSignedLength, WLength) override {}
    void setRelativeVolumeOffset(float) override {}
    void setRelativeContentQuantizationQSwing(std::int32_t) override {}
    void setRelativeMidiNoteQuantizationQVelocity(std::int32_t) override {}
    void setRelativeMidiNoteQuantizationQLength(std::int32_t) override {}
    void setRelativeMidiNoteQuantizationQRange(std::int32_t) override {}
    void setRelativeMidiNoteQuantizationQFlam(std::int32_t) override {}
    void setRelativeMidiNoteQuantizationQStrength(std::int32_t) override {}
    void setRelativeFineTune(std::int32_t) override {}
    void setRelativeCompress(std::int32_t) override {}
    void setRelativeGateLength(std::int32_t) override {}
    void moveLoopSectionRelativeByOffset(WSignedLength) override {}

    // Ignores new values as well as steps. These methods do not forward to the `setRelative` ones,
    // so a derived class that supports a property has to override both forms for both to work.
    void setSemitoneTransposition(std::int32_t, bool) override {}
    void setPlayFromOffset(WSignedLength, bool) override {}
    void setLoopSectionStart(WSignedLength, bool) override {}
    void setLoopSectionEnd(WSignedLength, bool) override {}
    void setLoopSectionLength(WSignedLength, bool) override {}
    void setPlayableLength(WSignedLength, bool) override {}
    void setSpeed(float, bool) override {}
    void setClipLength(WSignedLength, bool) override {}
    void setVolumeOffset(float, bool) override {}
    void setMidiNoteQuantizationQVelocity(std::int32_t, bool) override {}
    void setMidiNoteQuantizationQLength(std::int32_t, bool) override {}
    void setMidiNoteQuantizationQRange(std::int32_t, bool) override {}
    void setMidiNoteQuantizationQFlam(std::int32_t, bool) override {}
    void setFineTune(std::int32_t, bool) override {}
    void setCompress(std::int32_t, bool) override {}
    void setGateLength(std::int32_t, bool) override {}
};

} // namespace zq
