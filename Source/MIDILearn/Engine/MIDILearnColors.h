/*
 * Gives each colour of the panel a typed function, so that callers don't spell out colour names.
 * Every call looks its colour up by name; nothing is stored here. The name is the function's own
 * with its first letter raised and MIDILearn in front, a leading "midi" becoming "MIDI", while
 * systemBlue goes without the prefix. The compiler can't check these strings, so renaming a colour
 * means changing its string here too.
 */
#pragma once

#include "ZQApplication/Platform/Color.h"

/// The named colours of the MIDI-learn panel.
namespace zq::MIDILearnColors {

// clang-format off
// The header strip of a row
inline Color detailsBGNormal() { return Color::named("MIDILearnDetailsBGNormal"); }
inline Color detailsBGSelected() { return Color::named("MIDILearnDetailsBGSelected"); }
// Disabled and selected are independent states, so the strip has four backgrounds, one for each
// pairing of the two.
inline Color detailsBGDisabledNormal() { return Color::named("MIDILearnDetailsBGDisabledNormal"); }
inline Color detailsBGDisabledSelected() { return Color::named("MIDILearnDetailsBGDisabledSelected"); }
inline Color detailsTextNormal() { return Color::named("MIDILearnDetailsTextNormal"); }
inline Color detailsTextSelected() { return Color::named("MIDILearnDetailsTextSelected"); }
inline Color detailsTextDisabledNormal() { return Color::named("MIDILearnDetailsTextDisabledNormal"); }
inline Color detailsTextDisabledSelected() { return Color::named("MIDILearnDetailsTextDisabledSelected"); }
// The divider has no disabled variants, unlike the text beside it. Code that picks colours by
// state has to settle on one of these two for a disabled row.
inline Color detailsTextDividerNormal() { return Color::named("MIDILearnDetailsTextDividerNormal"); }
inline Color detailsTextDividerSelected() { return Color::named("MIDILearnDetailsTextDividerSelected"); }

// The chevron that opens a row's assignment
inline Color drillInNormal() { return Color::named("MIDILearnDrillInNormal"); }
inline Color drillInSelected() { return Color::named("MIDILearnDrillInSelected"); }
inline Color drillInDisabledNormal() { return Color::named("MIDILearnDrillInDisabledNormal"); }
inline Color drillInDisabledSelected() { return Color::named("MIDILearnDrillInDisabledSelected"); }

// The guidance and the learn button
inline Color explText() { return Color::named("MIDILearnExplText"); }
inline Color learnButtonBGOff() { return Color::named("MIDILearnLearnButtonBGOff"); }
inline Color learnButtonBGOn() { return Color::named("MIDILearnLearnButtonBGOn"); }
// Only the on state has a label colour in this set, although both states have a background.
inline Color learnButtonLabelOn() { return Color::named("MIDILearnLearnButtonLabelOn"); }

// A row that is being learned
inline Color learningCellFrame() { return Color::named("MIDILearnLearningCellFrame"); }
// The learning colours aren't split by selected or disabled, so the choice among them doesn't
// depend on those states.
inline Color learningBadgeBG() { return Color::named("MIDILearnLearningBadgeBG"); }
inline Color learningBadgeText() { return Color::named("MIDILearnLearningBadgeText"); }
inline Color learningGlyph() { return Color::named("MIDILearnLearningGlyph"); }
// Kept apart from learningBadgeText, so that the text of the two badges can be coloured
// independently.
inline Color learningMIDIBadgeText() { return Color::named("MIDILearnLearningMIDIBadgeText"); }

// The glyph and label of the application control
inline Color orvidGlyphNormal() { return Color::named("MIDILearnOrvidGlyphNormal"); }
inline Color orvidGlyphSelected() { return Color::named("MIDILearnOrvidGlyphSelected"); }
inline Color orvidGlyphDisabledNormal() { return Color::named("MIDILearnOrvidGlyphDisabledNormal"); }
inline Color orvidGlyphDisabledSelected() { return Color::named("MIDILearnOrvidGlyphDisabledSelected"); }
// The label has the same four states as the glyph, so one test of selected and disabled can pick
// both colours.
inline Color titleNormal() { return Color::named("MIDILearnTitleNormal"); }
inline Color titleSelected() { return Color::named("MIDILearnTitleSelected"); }
inline Color titleDisabledNormal() { return Color::named("MIDILearnTitleDisabledNormal"); }
inline Color titleDisabledSelected() { return Color::named("MIDILearnTitleDisabledSelected"); }

// The badge with the MIDI message
inline Color midiBadgeNormal() { return Color::named("MIDILearnMIDIBadgeNormal"); }
inline Color midiBadgeDisabledNormal() { return Color::named("MIDILearnMIDIBadgeDisabledNormal"); }
// The None backgrounds exist for normal and selected only; there is no disabled None colour to ask
// for.
inline Color midiBadgeNoneNormal() { return Color::named("MIDILearnMIDIBadgeNoneNormal"); }
inline Color midiBadgeNoneSelected() { return Color::named("MIDILearnMIDIBadgeNoneSelected"); }
inline Color midiBadgeSelected() { return Color::named("MIDILearnMIDIBadgeSelected"); }
inline Color midiBadgeDisabledSelected() { return Color::named("MIDILearnMIDIBadgeDisabledSelected"); }
// These two are for rows that aren't selected. A selected row's badge takes its text from
// systemBlue, or from midiBadgeNoneTextSelected for the None badge.
inline Color midiBadgeTextNormal() { return Color::named("MIDILearnMIDIBadgeTextNormal"); }
inline Color midiBadgeTextDisabledNormal() { return Color::named("MIDILearnMIDIBadgeTextDisabledNormal"); }
inline Color midiBadgeNoneTextSelected() { return Color::named("MIDILearnMIDIBadgeNoneTextSelected"); }

/// The text of a selected row's badge, which is light in either appearance.
inline Color systemBlue() { return Color::named("systemBlue"); }
// clang-format on

} // namespace zq::MIDILearnColors
