#pragma once

#include "ZQApplication/Platform/AnimatedValue.h"
#include "ZQApplication/Platform/Views/View.h"

// How the panel draws the eye to what is being learned.

namespace zq {

/// The user setting that keeps everything in the panel from pulsing.
inline constexpr const char* disableBlinkingAnimationKey = "MIDILearn_disableBlinkingAnimation";

/// An opacity that pulses between full and half, for a widget to paint with. It repaints the widget, which owns it, and
/// rests while the widget is off screen.
class BlinkingAnimationViewModifier final : public QObject {
public:
    BlinkingAnimationViewModifier(QWidget& view, bool shouldAnimate, Duration delay);

    double opacity() const { return opacity_(); }
    void setShouldAnimate(bool shouldAnimate);

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void follow();

    QWidget& view_;
    bool shouldAnimate_;
    Duration delay_;
    bool isPulsing_ = false;
    AnimatedValue opacity_;
    Subscription settingsObserver_;
    Subscription settingsCheck_;
};

BlinkingAnimationViewModifier* blinking(QWidget& view, bool shouldAnimate, Duration delay = {});

/// The rounded frame around the row that is being learned. It lies over that row, which owns it.
class MIDILearnRowLearnBorderViewModifier final : public QWidget {
public:
    static constexpr double cornerRadius = 10.5;

    MIDILearnRowLearnBorderViewModifier(QWidget& row, bool isShown, bool pulsate);

    /// A change of `pulsate` alone waits until the border next appears.
    void set(bool isShown, bool pulsate);
    /// 0 while it is not shown.
    double opacity() const { return isShown_ ? blinking_->opacity() : 0; }

private:
    bool eventFilter(QObject*, QEvent* event) override;
    void showEvent(QShowEvent*) override { blinking_->setShouldAnimate(pulsate_); }
    void paintEvent(QPaintEvent*) override;

    bool isShown_ = false;
    bool pulsate_ = false;
    BlinkingAnimationViewModifier* blinking_;
};

MIDILearnRowLearnBorderViewModifier* learnBorder(QWidget& row, bool isShown, bool pulsate);

} // namespace zq
