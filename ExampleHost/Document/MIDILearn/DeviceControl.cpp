/*
 * Describes a control as the MIDI message that it sends, in names and in bytes. The table in
 * describe gives the status and both names for a kind, and the methods add channel and number to
 * them.
 */
#include "ExampleHost/Document/MIDILearn/DeviceControl.h"

#include <string_view>

namespace zq::example {
namespace {

using enum DeviceControl::Kind;

struct KindDescription {
    int status;
    const char* shortName;
    const char* longName;
};

KindDescription describe(DeviceControl::Kind kind) {
    switch (kind) {
    // This leaves the switch for the return below it, which also serves as the fallback.
    case controlChange:
        break;
    case highResolution:
        return {0xB0, "HRCC", "High-Resolution Control"};
    case pitchBend:
        return {0xE0, "Bend", "Pitch Bend"};
    case note:
        return {0x90, "Note", "Note"};
    case programChange:
        return {0xC0, "PC", "Program Change"};
    case gameButton:
        // It behaves like a key.
        return {0x90, "Button", "Button"};
    }
    return {0xB0, "CC", "Control Change"};
}

std::string numberSuffix(const DeviceControl& control) {
    // A pitch bend message has no number, only a channel.
    return control.kind == pitchBend ? "" : " " + std::to_string(control.number);
}

std::string hex(int byte) {
    // The high half of the byte comes first: 74 gives 4 and 10, so "4A".
    constexpr std::string_view digits = "0123456789ABCDEF";
    return {digits[(byte >> 4) & 0xF], digits[byte & 0xF]};
}

} // namespace

std::uint16_t DeviceControl::status() const {
    // The low four bits hold the channel: a control change on channel 2 gives 0xB2.
    return static_cast<std::uint16_t>(describe(kind).status | (channel & 0xF));
}

std::string DeviceControl::shortName() const {
    return describe(kind).shortName + numberSuffix(*this);
}

std::string DeviceControl::longName() const {
    return describe(kind).longName + numberSuffix(*this);
}

std::string DeviceControl::channelName() const {
    return "Channel " + std::to_string(channel + 1);
}

std::string DeviceControl::bytes() const {
    if (kind == pitchBend)
        return hex(status()) + " Lo7 Hi7";
    const std::string start = hex(status()) + " " + hex(number);
    // The low part travels under a second controller number, 32 above the first. Number 7 on
    // channel 0 reads "B0 07 Hi7 27 Lo7".
    if (kind == highResolution)
        return start + " Hi7 " + hex(number + 32) + " Lo7";
    return hasValue() ? start + " Lo7" : start;
}

} // namespace zq::example
