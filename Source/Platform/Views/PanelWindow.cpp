#include "ZQApplication/Platform/Views/PanelWindow.h"

#include "ZQApplication/Platform/MainQueue.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/WindowManagerGrab.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace zq {

namespace {

// When a grab ends with the keyboard going elsewhere, Qt waits a little for it to come back to one of the application's
// windows before it calls the application inactive; this is a little longer.
constexpr Duration focusSettleTime(500);

} // namespace

PanelWindow::PanelWindow(const QRect& contentRect, const PanelWindowOptions& options)
    : View(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      isMovableByBackground_(options.isMovableByBackground) {
    // Coming back with the application must not take the keyboard from the window that the user clicked.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(contentRect);
    // Qt puts the application's name in place of an empty title.
    setWindowTitle(options.showsTitle ? qString(options.title) : QStringLiteral(" "));
    accessibleWindow(*this);
    accessibilityLabel(*this, options.title);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &PanelWindow::applicationStateDidChange);
    retain(WindowManagerGrab::shared().didEnd().connect([this] { grabDidEnd(); }));
}

void PanelWindow::setContent(QWidget* content) {
    setLayout(vStackLayout({{content, 1}}));
}

void PanelWindow::present() {
    show();
    raise();
    activateWindow();
}

void PanelWindow::setVisible(bool visible) {
    returnsOnActivation_ = false;
    View::setVisible(visible);
}

// The move starts only once the pointer has moved: a window manager that is asked to move the window on a mere click
// keeps it, and the keyboard, until the next click.
void PanelWindow::mousePressEvent(QMouseEvent* event) {
    if (isMovableByBackground_ && event->button() == Qt::LeftButton)
        pressPosition_ = event->globalPosition().toPoint();
    else
        View::mousePressEvent(event);
}

void PanelWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!pressPosition_ || !(event->buttons() & Qt::LeftButton))
        return View::mouseMoveEvent(event);
    if ((event->globalPosition().toPoint() - *pressPosition_).manhattanLength() < QApplication::startDragDistance())
        return;
    pressPosition_.reset();
    windowHandle()->startSystemMove();
}

void PanelWindow::mouseReleaseEvent(QMouseEvent* event) {
    pressPosition_.reset();
    View::mouseReleaseEvent(event);
}

void PanelWindow::applicationStateDidChange(Qt::ApplicationState state) {
    isApplicationActive_ = state == Qt::ApplicationActive;
    pendingCheck_.cancel();
    if (isApplicationActive_ && returnsOnActivation_)
        show();
    else if (!WindowManagerGrab::shared().isInProgress())
        stepAsideIfInactive();
}

// The keyboard may be coming back, in which case the application turns active again before the check.
void PanelWindow::grabDidEnd() {
    if (!isApplicationActive_)
        pendingCheck_ = mainQueue().postAfter(focusSettleTime, [this] { stepAsideIfInactive(); });
}

void PanelWindow::stepAsideIfInactive() {
    if (!isApplicationActive_ && isVisible()) {
        hide();
        returnsOnActivation_ = true;
    }
}

} // namespace zq
