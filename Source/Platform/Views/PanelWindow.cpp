#include "Platform/Views/PanelWindow.h"

#include "Platform/Views/Accessibility.h"
#include "Platform/Views/Stack.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace zq {

PanelWindow::PanelWindow(const QRect& contentRect, const PanelWindowOptions& options)
    : View(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint),
      isMovableByBackground_(options.isMovableByBackground) {
    // Coming back with the application must not take the keyboard from the window that the user clicked.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(contentRect);
    // Qt puts the application's name in place of an empty title.
    setWindowTitle(options.showsTitle ? qString(options.title) : QStringLiteral(" "));
    accessibilityLabel(*this, options.title);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &PanelWindow::applicationStateDidChange);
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

void PanelWindow::mousePressEvent(QMouseEvent* event) {
    if (!isMovableByBackground_ || event->button() != Qt::LeftButton || !windowHandle()->startSystemMove())
        View::mousePressEvent(event);
}

void PanelWindow::applicationStateDidChange(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && returnsOnActivation_) {
        show();
    } else if (state != Qt::ApplicationActive && isVisible()) {
        hide();
        returnsOnActivation_ = true;
    }
}

} // namespace zq
