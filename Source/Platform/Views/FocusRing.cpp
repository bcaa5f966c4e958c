#include "ZQApplication/Platform/Views/FocusRing.h"

#include "ZQApplication/Platform/Views/Theme.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollArea>

namespace zq {

namespace {

constexpr double ringWidth = 2;
/// Between a control and the ring around it; the ring lies in the outer part. At the sides, where the text of these
/// controls starts, it keeps clear of the first letter, in the room that their plates leave; above and below, the rows
/// stand close together.
constexpr int sideOutset = 5;
constexpr int outset = 3;
constexpr const char* outsideRadiusProperty = "zqFocusRingOutsideRadius";

/// Stands around its control, in the room that the plates and rows around it leave, and above them.
class OutsideRingStyle final : public QProxyStyle {
public:
    OutsideRingStyle() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin)
            return sideOutset;
        if (metric == PM_FocusFrameVMargin)
            return outset;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

/// Qt's focus frame follows its control as it moves, and stays out of what assistive technology sees.
class OutsideRing final : public QFocusFrame {
public:
    /// A widget does not own its style.
    explicit OutsideRing(QStyle& style) { setStyle(&style); }

    void ring(QWidget* widget) {
        radius_ = widget ? widget->property(outsideRadiusProperty).toDouble() + outset : 0;
        setWidget(widget);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        strokeRoundedRect(painter, rect(), radius_, Color::accent(), ringWidth);
    }

private:
    double radius_ = 0;
};

bool isModifier(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

/// A scroll area brings a control into view when Tab moves the focus within it, but not when the focus comes from
/// outside it (from a button above the list, or round from the end of the window), nor when a control is given the
/// focus. A ring that cannot be seen is no ring.
void revealInScrollAreas(QWidget& focused) {
    constexpr int margin = 8;
    for (QWidget* ancestor = focused.parentWidget(); ancestor && !ancestor->isWindow();
         ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor); area && area->widget())
            area->ensureWidgetVisible(&focused, margin, margin);
}

/// Watches every event of the application for the last kind of input.
class KeyboardUse final : public QObject {
public:
    static KeyboardUse& shared() {
        static QPointer<KeyboardUse> instance;
        if (!instance)
            instance = new KeyboardUse;
        return *instance;
    }

    bool isInUse() const { return isInUse_; }

    void followFocus() {
        QWidget* focused = QApplication::focusWidget();
        if (focused)
            focused->window()->setAttribute(Qt::WA_KeyboardFocusChange, isInUse_);
        if (focused && isInUse_)
            revealInScrollAreas(*focused);
        QWidget* ringed = isInUse_ && focused && focused->property(outsideRadiusProperty).isValid() ? focused : nullptr;
        if (ringed && !ring_)
            ring_ = new OutsideRing(*ringStyle_);
        if (ring_)
            ring_->ring(ringed);
    }

private:
    KeyboardUse() : QObject(qApp) {
        ringStyle_->setParent(this);
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { followFocus(); });
    }

    ~KeyboardUse() override { delete ring_; }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!isModifier(static_cast<QKeyEvent*>(event)->key()))
                setInUse(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            setInUse(false);
            break;
        default:
            break;
        }
        return false;
    }

    void setInUse(bool isInUse) {
        if (std::exchange(isInUse_, isInUse) == isInUse)
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            window->setAttribute(Qt::WA_KeyboardFocusChange, isInUse);
        followFocus();
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->update();
            // A combo box draws the ring of the field inside it.
            if (!focused->isWindow())
                focused->parentWidget()->update();
        }
    }

    bool isInUse_ = false;
    QStyle* ringStyle_ = new OutsideRingStyle;
    QPointer<OutsideRing> ring_;
};

/// From the start, so that the first key press is seen, whichever widget it goes to.
void watchKeyboardUse() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        KeyboardUse::shared();
}
Q_COREAPP_STARTUP_FUNCTION(watchKeyboardUse)

} // namespace

bool isUsingKeyboard() {
    return KeyboardUse::shared().isInUse();
}

bool showsFocusRing(const QWidget& widget) {
    return widget.hasFocus() && isUsingKeyboard();
}

void drawFocusRingOutside(QWidget& widget, double radius) {
    widget.setProperty(outsideRadiusProperty, radius);
    if (widget.hasFocus())
        KeyboardUse::shared().followFocus();
}

} // namespace zq
