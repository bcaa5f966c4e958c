/*
 * Supplies the display text for the host's value formats and value modes. The switches have no
 * default branch, and a value that matches no case drops out of the switch and yields an empty
 * string. The second argument of `localized` tells translators where the text appears.
 */
#include "ZQApplication/MIDILearn/Engine/AssignValueLabels.h"

#include "ZQApplication/Platform/Bundle.h"

namespace zq {

std::string label(AssignValueFormat format) {
    switch (format) {
    case AssignValueFormat::unsignedValue:
        return localized("Unsigned", "MIDI value format");
    case AssignValueFormat::twosComplement:
        return localized("Two's Complement", "MIDI value format");
    case AssignValueFormat::onesComplement:
        return localized("One's Complement", "MIDI value format");
    case AssignValueFormat::signMagnitude:
        return localized("Sign-Magnitude", "MIDI value format");
    }
    return {};
}

// The unsigned format deliberately has no explanation, as its values carry no sign to interpret;
// it leaves the switch and returns the empty string.
std::string explanation(AssignValueFormat format) {
    switch (format) {
    case AssignValueFormat::unsignedValue:
        break;
    case AssignValueFormat::twosComplement:
        // In seven bits a negative value is stored as 128 minus its size, so -1 is 128 - 1 = 127.
        return localized("Two's Complement format interprets:\n• MIDI value 1 as +1\n• MIDI value 127 as -1",
                         "Explains a MIDI value format");
    case AssignValueFormat::onesComplement:
        // Here a negative value is 127 minus its size, so -1 is 127 - 1 = 126.
        return localized("One's Complement format interprets:\n• MIDI value 1 as +1\n• MIDI value 126 as -1",
                         "Explains a MIDI value format");
    case AssignValueFormat::signMagnitude:
        // Bit 6, worth 64, is the sign and the lower six bits are the size, so -1 is 64 + 1 = 65.
        return localized("Sign-Magnitude format interprets:\n• MIDI value 1 as +1\n• MIDI value 65 as -1",
                         "Explains a MIDI value format");
    }
    return {};
}

std::string label(AssignValueMode mode) {
    switch (mode) {
    case AssignValueMode::direct:
        return localized("Direct", "MIDI value mode");
    case AssignValueMode::toggle:
        return localized("Toggle", "MIDI value mode");
    case AssignValueMode::scaled:
        return localized("Scaled", "MIDI value mode");
    case AssignValueMode::relative:
        return localized("Relative", "MIDI value mode");
    case AssignValueMode::rotate:
        return localized("Rotate", "MIDI value mode");
    case AssignValueMode::exclusiveOr:
        return localized("X-OR", "MIDI value mode");
    case AssignValueMode::fixed:
        return localized("Fixed", "MIDI value mode");
    }
    return {};
}

} // namespace zq
