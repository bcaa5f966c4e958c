#pragma once

#include <QWidget>

class QScrollArea;

// What gives the panel's pages one look.

namespace zq {

/// The panel's room is fixed, so its text follows the application font only this far.
inline constexpr double midiLearnMaximumTextScale = 1.25;

/// Between the panel's sides and its rows.
inline constexpr int midiLearnPanelMargin = 12;

/// Styles a whole assignment page. Answers the scrolling view to show in its place.
struct MIDILearnAssignmentEditingViewModifier {
    QScrollArea* operator()(QWidget* content) const;
};

/// Styles one section of a page, or of the recents list. Answers `section`.
struct MIDILearnAssignmentEditSectionStyleViewModifier {
    QWidget* operator()(QWidget* section) const;
};

QScrollArea* midiLearnAssignmentEditingStyle(QWidget* content);
QWidget* midiLearnAssignmentEditSectionStyle(QWidget* section);

/// Scrolls `content` between the panel's margins. The scroll bar lives in one of them, so rows keep their width when it
/// comes and goes.
QScrollArea* midiLearnScrollView(QWidget* content);

} // namespace zq
