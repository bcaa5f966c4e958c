/*
 * Shows a short, centred instruction in place of an assignment row, on a rounded background with a
 * learn border. The learning state and whether this is the sole item choose the text, and the
 * learning state also drives the border. The constructor and later updates both go through set,
 * which keeps text and border in agreement.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentsListGuidanceView.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanel.h"
#include "ZQApplication/MIDILearn/Panel/Common/PanelStyle.h"
#include "ZQApplication/MIDILearn/Panel/Recents/LearnBorder.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <QPainter>

namespace zq {

namespace {

// The learning state is decided first: while learning is stopped, the number of items makes no
// difference. Only during learning does a sole item get the longer text, which also names the
// places where a control can be moved.
std::string guidance(bool isEmptyLearning, bool hasOneRecentItem) {
    if (!isEmptyLearning)
        return localized("No assignments. Start learning\nto create an assignment.",
                         "Text shown for empty assignment when learning is stopped in MIDI Learn panel");
    if (hasOneRecentItem)
        return localized(
            "Move a control in Orvid Pro or on your\nMIDI device to start assigning.",
            "Text shown for empty assignment when no assignments are available and learning is started in MIDI Learn panel");
    return localized(
        "Move a control to create\na new assignment.",
        "Text shown for empty assignment when assignments are available and learning is started in MIDI Learn panel");
}

} // namespace

MIDILearnRecentsListGuidanceView::MIDILearnRecentsListGuidanceView(bool isEmptyLearning, bool hasOneRecentItem)
    : text_(new Label({},
                      {.font = Font::footnote(), .color = MIDILearnColors::explText(), .alignment = Qt::AlignCenter})) {
    setFixedHeight(static_cast<int>(MIDILearnPanel::rowHeight));
    setLayout(vStackLayout({text_}));
    midiLearnAssignmentEditSectionStyle(this);
    // The border must exist before the call to set below, which uses it. The label starts out
    // empty and gets its text there too.
    border_ = learnBorder(*this, false, true);
    set(isEmptyLearning, hasOneRecentItem);
}

void MIDILearnRecentsListGuidanceView::set(bool isEmptyLearning, bool hasOneRecentItem) {
    text_->setText(guidance(isEmptyLearning, hasOneRecentItem));
    border_->set(isEmptyLearning, true);
}

void MIDILearnRecentsListGuidanceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Uses the corner radius of the learn border, so that the background does not stick out at the
    // corners.
    fillRoundedRect(painter, rect(), MIDILearnRowLearnBorderViewModifier::cornerRadius,
                    environment(*this, listRowBackground));
}

} // namespace zq
