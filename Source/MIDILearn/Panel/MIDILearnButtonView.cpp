/*
 * Draws the learn button itself and keeps its text, colours and accessibility state in step with
 * one flag. The constructor goes through the same setter as later changes, so a new button is
 * already consistent. Painting only reads the flag.
 */
#include "ZQApplication/MIDILearn/Panel/MIDILearnButtonView.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"

#include <QPainter>

namespace zq {

MIDILearnButtonView::MIDILearnButtonView(bool isLearning, std::function<void()> action) {
    setFixedSize(156, 36);
    zqAccessibilityIdentifier(*this, "learnButton");
    onClick(*this, std::move(action));
    setLearning(isLearning);
}

void MIDILearnButtonView::setLearning(bool isLearning) {
    isLearning_ = isLearning;
    // Setting a different text also makes Qt repaint the button, which brings in the colours for
    // the new state.
    setText(withoutMnemonics(
        isLearning ? localized("Stop Learning", "Stop Learning label for button in MIDI Learn panel.")
                   : localized("Start Learning", "Start Learning label for button in MIDI Learn panel.")));
    zqIdentifierAdditionalParameters(*this, {{"isOn", isLearning ? "true" : "false"}});
}

void MIDILearnButtonView::paintEvent(QPaintEvent*) {
    using namespace MIDILearnColors;
    constexpr double radius = 8;
    QPainter painter(this);
    painter.setOpacity(isDown() ? 0.7 : 1);
    fillRoundedRect(painter, rect(), radius, isLearning_ ? learnButtonBGOn() : learnButtonBGOff());
    painter.setFont(qFont(Font::body(), *this));
    painter.setPen(qColor(isLearning_ ? learnButtonLabelOn() : Color::destructive()));
    // Measuring and drawing both read the text by mnemonic rules, so a marker neither takes up
    // width nor shows. The text gets 156 - 12 = 144 pixels, 6 free on each side.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextHideMnemonic,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - 12, Qt::TextShowMnemonic));
    drawFocusRing(painter, *this, rect(), radius);
}

} // namespace zq
