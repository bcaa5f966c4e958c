/*
 * Shows content in a popup window next to an anchor widget and keeps it there as its size changes.
 * The popover is a child of its anchor and watches it, closing when the anchor is hidden or
 * disabled. Showing and resizing lead to popoverPosition, which picks a side and keeps the result
 * on the screen; hiding returns the focus and then reports the close.
 */
#include "ZQApplication/Platform/Views/Popover.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace zq {

namespace {

constexpr int distanceToAnchor = 4;

/// Places a span of `length` before or after the anchor's span, on one axis.
int beside(int length, int anchorStart, int anchorEnd, bool prefersAfter, int screenStart, int screenEnd) {
    // With a length of 100, an anchor from 50 to 70 and a screen from 0 to 300, before is -54 and
    // does not fit, while after is 74 and ends at 174, so after wins.
    const int before = anchorStart - distanceToAnchor - length;
    const int after = anchorEnd + distanceToAnchor;
    const bool fitsBefore = before >= screenStart;
    const bool fitsAfter = after + length <= screenEnd;
    // The preference decides when both sides fit or neither does; in the latter case the caller
    // moves the result back onto the screen.
    return (fitsBefore == fitsAfter ? prefersAfter : fitsAfter) ? after : before;
}

} // namespace

QPoint popoverPosition(QSize size, const QRect& anchor, Qt::Edge preferredEdge, const QRect& screen) {
    // QRect::right() would be one pixel less than this edge.
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    // Centred on the anchor along both axes; the preferred edge then replaces one of them.
    QPoint position(anchor.x() + (anchor.width() - size.width()) / 2,
                    anchor.y() + (anchor.height() - size.height()) / 2);
    if (preferredEdge == Qt::TopEdge || preferredEdge == Qt::BottomEdge)
        position.setY(beside(size.height(), anchor.y(), anchor.y() + anchor.height(), preferredEdge == Qt::BottomEdge,
                             screen.y(), screenBottom));
    else
        position.setX(beside(size.width(), anchor.x(), anchor.x() + anchor.width(), preferredEdge == Qt::RightEdge,
                             screen.x(), screenRight));
    // The start of the screen has the last word, so a popover larger than the screen loses its far
    // end: 400 wide on 300 gives 0, not -100.
    return {std::max(screen.x(), std::min(position.x(), screenRight - size.width())),
            std::max(screen.y(), std::min(position.y(), screenBottom - size.height()))};
}

Popover::Popover(QWidget& anchor, QWidget* content, PopoverOptions options)
    : View(&anchor, Qt::Popup), options_(std::move(options)) {
    // The click that closes it must not reach the anchor, which would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    accessibleWindow(*this);
    accessibilityLabel(*this, options_.title);
    setLayout(vStackLayout({content}, {.padding = 1}));
    // The window follows its content's size, and each resize then places it again.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    exposePopups(anchor);
    anchor.installEventFilter(this);
}

void Popover::present() {
    show();
    // Content that has already chosen its focus keeps it.
    if (focusWidget())
        return;
    // The focus chain is a ring, so the loop ends back at the popover if nothing accepts Tab.
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(this))
            return widget->setFocus(Qt::PopupFocusReason);
    }
}

bool Popover::event(QEvent* event) {
    const bool isHandled = View::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
        const QWidget& anchor = *parentWidget();
        // `anchorRect` is in the anchor's coordinates, and a null one stands for the whole anchor.
        const QRect part = options_.anchorRect.isNull() ? anchor.rect() : options_.anchorRect;
        const QRect anchorRect(anchor.mapToGlobal(part.topLeft()), part.size());
        // A spontaneous hide comes from the window system and does not count as closing.
        move(popoverPosition(size(), anchorRect, options_.preferredEdge, anchor.screen()->availableGeometry()));
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // Qt would give it to what had it before, which need not be the control that opened the popover.
        if (QWidget& anchor = *parentWidget();
            anchor.isVisible() && anchor.isEnabled() && anchor.focusPolicy() != Qt::NoFocus)
            anchor.setFocus(Qt::PopupFocusReason);
        // Calls a copy, since the handler may destroy the popover and its options; nothing after
        // it uses a member.
        if (const auto onClose = options_.onClose)
            onClose();
    }
    return isHandled;
}

bool Popover::eventFilter(QObject* watched, QEvent* event) {
    // An enabled change closes it only if the anchor is now disabled. The event itself still
    // reaches the anchor.
    if (watched == parent() && isVisible() &&
        (event->type() == QEvent::Hide || (event->type() == QEvent::EnabledChange && !parentWidget()->isEnabled())))
        close();
    return false;
}

void Popover::keyPressEvent(QKeyEvent* event) {
    // Other keys stay accepted and so end here instead of travelling on to the anchor.
    if (event->matches(QKeySequence::Cancel))
        close();
}

void Popover::paintEvent(QPaintEvent*) {
    paintPopoverBackground(*this);
}

void paintPopoverBackground(QWidget& popover) {
    QPainter painter(&popover);
    painter.fillRect(popover.rect(), qColor(environment(popover, popoverBackground)));
    strokeRoundedRect(painter, popover.rect(), 0.5, Color::tertiary());
}

QPointer<Popover> presentPopover(QWidget& anchor, QWidget* content, PopoverOptions options) {
    // Closing deletes the popover, after which the caller's pointer reads null.
    const QPointer popover = new Popover(anchor, content, std::move(options));
    popover->setAttribute(Qt::WA_DeleteOnClose);
    popover->present();
    return popover;
}

} // namespace zq
