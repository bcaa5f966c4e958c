#include "ZQApplication/Platform/Views/Sheet.h"

#include "ZQApplication/Platform/MainQueue.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/ScreenPlacement.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace zq {

Sheet::Sheet(const std::string& title, QSize size) : size_(size) {
    setWindowTitle(qString(title));
}

void Sheet::present(std::unique_ptr<Sheet> sheet, QWidget& owner) {
    QWidget* focused = owner.window()->focusWidget();
    const bool isOwnerFocusable = owner.focusPolicy() != Qt::NoFocus;
    sheet->opener_ = isOwnerFocusable && focused != &owner && !owner.isAncestorOf(focused) ? &owner : focused;
    sheet->setParent(&owner, Qt::Sheet);
    // Buttons, menus and fields take their text from the sheet, and so stay within the growth that it allows its
    // labels.
    sheet->setFont(qFont(Font::body(), *sheet));
    sheet->ensurePolished();
    sheet->fitContent();
    sheet->fitScreen();
    sheet->placeOver(*owner.window());
    restoreFocusOrder(*sheet);
    sheet.release()->open();
}

void Sheet::endSheet() {
    deleteLater();
    hide();
}

void Sheet::reject() {
    if (cancelButton_)
        cancelButton_->click();
    else
        endSheet();
}

QPushButton* Sheet::makeButton(const std::string& title, std::function<void()> action) {
    auto* button = new QPushButton(withoutMnemonics(title));
    applyControlStyle(*button);
    // Return belongs to the default button wherever the focus is.
    button->setAutoDefault(false);
    // Queued, because the action calls the host, which may destroy the sheet and the button with it.
    connect(
        button, &QPushButton::clicked, this,
        [this, action = std::move(action)] {
            if (const auto kept = action; isVisible())
                kept();
        },
        Qt::QueuedConnection);
    return button;
}

bool Sheet::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        fitContent();
    if (event->type() == QEvent::Show && !std::exchange(hasAppeared_, true))
        retain(mainQueue().post([this] { didAppear(); }));
    if (event->type() == QEvent::Hide && !event->spontaneous())
        returnFocus();
    return View::event(event);
}

// Left to itself, the window manager gives the keyboard to whichever window it prefers, which need not be the one that
// opened the sheet: a floating panel loses it to the main window, and the next key acts there. So the window asks for
// it back once the window manager has moved it on.
void Sheet::returnFocus() {
    QWidget* owner = parentWidget();
    if (!owner || !owner->window()->isVisible())
        return;
    const QPointer window = owner->window();
    if (opener_ && opener_->window() == window && opener_->isVisible() && opener_->isEnabled() &&
        opener_->focusPolicy() != Qt::NoFocus)
        opener_->setFocus(Qt::ActiveWindowFocusReason);
    // The sheet is deleted before long; the request holds nothing that it could outlive.
    mainQueue()
        .post([window] {
            if (window && window->isVisible())
                window->activateWindow();
        })
        .detach();
}

// On a small or scaled screen, or at a large text size, a sheet can be taller than the room that the screen has for
// it. Its content then scrolls, and keeps the width that it was laid out for.
void Sheet::fitScreen() {
    const int room = (screen()->availableGeometry() - windowFrameMargins(*this)).height();
    if (height() <= room)
        return;
    roomHeight_ = room;
    auto* content = new QWidget;
    content->setLayout(layout());
    content->installEventFilter(this);
    scrollArea_ = scrollView(content);
    scrollArea_->setWidgetResizable(false);
    setLayout(vStackLayout({scrollArea_}));
    fitContent();
}

// Centred over its window, as the toolkit would put it, but never past the screen's available area: a window that is
// nearly as large as the screen would otherwise push the sheet's title bar or its buttons off it.
void Sheet::placeOver(const QWidget& window) {
    QRect wanted({}, size());
    wanted.moveCenter(window.geometry().center());
    setGeometry({placedOnScreen(*this, wanted).topLeft(), size()});
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    if (scrollArea_ && watched == scrollArea_->widget() && event->type() == QEvent::LayoutRequest)
        fitContent();
    return View::eventFilter(watched, event);
}

void Sheet::fitContent() {
    QWidget& content = scrollArea_ ? *scrollArea_->widget() : *this;
    const int needed =
        content.hasHeightForWidth() ? content.heightForWidth(size_.width()) : content.sizeHint().height();
    const QSize full(size_.width(), std::max(size_.height(), needed));
    if (!scrollArea_)
        return setFixedSize(full);
    content.setFixedSize(full);
    setFixedSize(full.width() + scrollArea_->verticalScrollBar()->sizeHint().width(),
                 std::min(full.height(), roomHeight_));
}

} // namespace zq
