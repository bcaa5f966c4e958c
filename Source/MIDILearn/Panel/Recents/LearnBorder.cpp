/*
 * Drives the pulsing opacity and draws the frame around a row that is being learned. Whatever can
 * start or stop the pulse, be it a request, the view being shown or hidden, or a changed user
 * setting, ends in follow(), which compares the wanted state with isPulsing_. The border passes
 * its own request on only when it is shown.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/LearnBorder.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/Platform/UserDefaults.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr Duration fadeDuration{800};
constexpr double dimmedOpacity = 0.5;

} // namespace

BlinkingAnimationViewModifier::BlinkingAnimationViewModifier(QWidget& view, bool shouldAnimate, Duration delay)
    : QObject(&view), view_(view), shouldAnimate_(shouldAnimate), delay_(delay), opacity_(1, [this] {
          view_.update();
      }) {
    // A change is announced before it is stored.
    settingsObserver_ =
        UserDefaults::standard().observe([this] { settingsCheck_ = mainQueue().post([this] { follow(); }); });
    view.installEventFilter(this);
    follow();
}

void BlinkingAnimationViewModifier::setShouldAnimate(bool shouldAnimate) {
    if (std::exchange(shouldAnimate_, shouldAnimate) != shouldAnimate)
        follow();
}

bool BlinkingAnimationViewModifier::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        follow();
    return false;
}

void BlinkingAnimationViewModifier::follow() {
    // At rest there is nothing to do. A fade back to full that has reached, say, 0.7 gets past
    // this test, so that hiding the view can still cut it short.
    if (!shouldAnimate_ && !isPulsing_ && opacity_() == 1)
        return;
    const bool mayAnimate = view_.isVisible() && !UserDefaults::standard().boolForKey(disableBlinkingAnimationKey);
    const bool wasPulsing = std::exchange(isPulsing_, mayAnimate && shouldAnimate_);
    if (!mayAnimate) {
        opacity_.set(1);
    } else if (isPulsing_ && !wasPulsing) {
        // An unfinished fade from an earlier pulse may have left the opacity below 1, and the new
        // pulse starts from full.
        opacity_.set(1);
        opacity_.oscillateTo(dimmedOpacity, fadeDuration, delay_);
    } else if (wasPulsing && !isPulsing_) {
        opacity_.animateTo(1, fadeDuration, delay_);
    }
}

BlinkingAnimationViewModifier* blinking(QWidget& view, bool shouldAnimate, Duration delay) {
    return new BlinkingAnimationViewModifier(view, shouldAnimate, delay);
}

// The blinking starts switched off; showEvent() passes the real value on.
MIDILearnRowLearnBorderViewModifier::MIDILearnRowLearnBorderViewModifier(QWidget& row, bool isShown, bool pulsate)
    : QWidget(&row), blinking_(blinking(*this, false)) {
    setObjectName("learnBorder");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(row.rect());
    row.installEventFilter(this);
    set(isShown, pulsate);
}

void MIDILearnRowLearnBorderViewModifier::set(bool isShown, bool pulsate) {
    isShown_ = isShown;
    pulsate_ = pulsate;
    // Comes last because it may run showEvent() at once, which reads pulsate_.
    setVisible(isShown);
}

// No layout manages the border, so it follows the row's size from here.
bool MIDILearnRowLearnBorderViewModifier::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void MIDILearnRowLearnBorderViewModifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(opacity());
    strokeRoundedRect(painter, rect(), cornerRadius, MIDILearnColors::learningCellFrame(), 2);
}

MIDILearnRowLearnBorderViewModifier* learnBorder(QWidget& row, bool isShown, bool pulsate) {
    return new MIDILearnRowLearnBorderViewModifier(row, isShown, pulsate);
}

} // namespace zq
