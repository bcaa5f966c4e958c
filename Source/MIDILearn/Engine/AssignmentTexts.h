#pragma once

#include "ZQApplication/Host/ControlSurface/CSAssignment.h"

#include <string_view>

// The sentences and captions in which an assignment's pages describe it.

namespace zq::AssignmentTexts {

inline constexpr std::string_view feedbackHelpLink = "https://help.example.com/orvid-pro/midi-feedback";

/// Where the parameter is: its plug-in, if any, and its track.
std::string orvidControlSubheader(const CSAssignment& assignment);
std::string midiControlHeaderLong(const CSAssignment& assignment);
/// The channel, and the port below it.
std::string midiControlSubheader(const CSAssignment& assignment);
std::string midiControllerViewHeader(const CSAssignment& assignment);
std::string continuousRangeExplanation(const CSAssignment& assignment);
/// Markdown whose only link is `feedbackHelpLink`; the parameter's name is escaped with backslashes.
std::string midiFeedbackText(const CSAssignment& assignment);

/// Warns of a port that is not available.
std::string portLabel(const std::string& name, bool isAvailable);

} // namespace zq::AssignmentTexts
