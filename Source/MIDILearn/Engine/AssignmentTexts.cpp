/*
 * Composes the captions and sentences that describe an assignment, reading everything from the
 * assignment at the time of the call. Fixed words are localized, while names and messages are
 * inserted as the host gives them. The functions keep no state, so a caption is only as current as
 * its last call.
 */
#include "ZQApplication/MIDILearn/Engine/AssignmentTexts.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"

namespace zq::AssignmentTexts {
namespace {

std::string escapedMarkdown(std::string_view text) {
    // Every ASCII punctuation mark gets a backslash, so "Dry/Wet" becomes "Dry\/Wet". Bytes of
    // multi-byte UTF-8 characters match none of these and pass through unchanged.
    constexpr std::string_view punctuation = R"(!"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)";
    std::string escaped;
    for (const char character : text) {
        if (punctuation.find(character) != std::string_view::npos)
            escaped += '\\';
        escaped += character;
    }
    return escaped;
}

} // namespace

std::string orvidControlSubheader(const CSAssignment& assignment) {
    // A key command has no track or owner to show, so it returns before these are read.
    if (assignment.assignmentClass() == AssignClass::keyCommand)
        return localized("Keyboard Shortcut", "Subtitle of an assignment to a key command");
    const std::string track = assignment.trackType() == AssignTrackType::pinnedToTrack
                                  ? assignment.additionalInfo()
                                  : localized("Focused Track", "An assignment that follows the focused track");
    const std::string owner = assignment.parameterName2();
    // Without an owner the track stands alone, which avoids an empty first line.
    return owner.empty() ? track : owner + "\n" + track;
}

std::string midiControlHeaderLong(const CSAssignment& assignment) {
    const std::string name = assignment.controlName();
    return name.empty() ? assignment.messageStringLong() : name;
}

// Channels are stored from 0 but shown from 1: the low four bits of status 0x92 are 2, shown as
// channel 3.
std::string midiControlSubheader(const CSAssignment& assignment) {
    // Once the control has a name, the header no longer shows its message.
    const std::string firstLine = assignment.controlName().empty()
                                      ? localized("Channel", "Precedes the number of a MIDI channel") + " " +
                                            std::to_string((assignment.midiStatus() & 0x0F) + 1)
                                      : assignment.shortValueChange() + " • " + assignment.channelString();
    return firstLine + "\n" + portLabel(assignment.fullInPortString(), assignment.isValidPort(assignment.MIDIInput()));
}

std::string midiControllerViewHeader(const CSAssignment& assignment) {
    return assignment.messageString() + " • " + assignment.channelString();
}

std::string continuousRangeExplanation(const CSAssignment& assignment) {
    const std::string format = localized("The values of %@ (%@ to %@) are scaled onto the Range.",
                                         "A MIDI message with its lowest and its highest value");
    // Pitch bend is 14 bits wide and centred on zero, so its 16384 values run from -8192 to 8191.
    const bool isPitchBend = (assignment.midiStatus() & 0xF0) == 0xE0;
    if (isPitchBend)
        return formatted(format, {assignment.messageString(), "-8192", "8191"});
    // A message with a second group of seven bits reaches 127 * 128 + 127 = 16383; others stop at
    // 127.
    return formatted(format, {assignment.messageString(), 0, assignment.valueChangeHasHi7() ? 16383 : 127});
}

std::string midiFeedbackText(const CSAssignment& assignment) {
    // Only the name is escaped. Punctuation in it would otherwise act as markup, while the address
    // must stay intact for the link to work.
    return formatted(
        localized("Send values back to your MIDI controller when the %@ value changes. [Learn\u00a0more…](%@)",
                  "The name of a parameter, and the address of a help page"),
        {escapedMarkdown(assignment.parameterName()), std::string(feedbackHelpLink)});
}

std::string portLabel(const std::string& name, bool isAvailable) {
    return isAvailable ? name : "\u26a0\ufe0f (" + name + ")";
}

} // namespace zq::AssignmentTexts
