#pragma once

#include "ZQApplication/Host/ControlSurface/ControlSurfaceTypes.h"

namespace zq::example {

/// A knob, button or key of a controller, known by the message that it sends.
struct DeviceControl {
    enum class Kind { controlChange, highResolution, pitchBend, note, programChange, gameButton };

    Kind kind = Kind::controlChange;
    /// Of the controller, note, program or button.
    int number = 0;
    /// From 0 to 15.
    int channel = 0;

    bool hasValue() const { return kind != Kind::programChange; }
    bool has14Bits() const { return kind == Kind::highResolution || kind == Kind::pitchBend; }
    /// A control change may come from a button too, but nothing in the message says so.
    bool isKnownToBeButton() const { return kind != Kind::controlChange && !has14Bits(); }
    int highestValue() const { return has14Bits() ? 16383 : 127; }
    std::uint16_t status() const;

    /// As in "CC 74".
    std::string shortName() const;
    std::string longName() const;
    std::string channelName() const;
    /// As in "B0 4A Lo7".
    std::string bytes() const;

    bool operator==(const DeviceControl&) const = default;
};

struct DeviceMessage {
    /// A game controller needs none.
    TMidiPortIndex port = anyMIDIPort;
    DeviceControl control;
    int value = 0;
};

} // namespace zq::example
