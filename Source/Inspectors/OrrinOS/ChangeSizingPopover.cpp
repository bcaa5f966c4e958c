/*
 * Runs a frameless tool window that stays beside an anchor widget and changes its height with the
 * visibility of a parameter. Showing it stores the anchor, places the window and installs an
 * application-wide event filter; a hide that the program asked for removes the filter and posts
 * the close report. Clicks outside, loss of activation and the end of the anchor all lead to that
 * same hide. The animated height calls the placing code at its steps, so size and position change
 * together. Resizes, closes and reports go through queued subscriptions, which a later event can
 * replace or cancel.
 */
#include "ZQApplication/Inspectors/OrrinOS/ChangeSizingPopover.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Popover.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace zq {

namespace {

constexpr int contentWidth = 290;
constexpr int tallHeight = 525;
constexpr int shortHeight = 161;
constexpr Duration resizeDuration{200};
/// The application also counts as inactive for a moment while the focus passes between two of its windows.
constexpr Duration deactivationGrace{200};

} // namespace

// Starts with the anchor's own rectangle and cuts it down by each ancestor up to the window, all
// in the anchor's coordinates. An anchor 100 wide at x = -30 in a parent 60 wide is visible from
// 30 up to 90, so a click at 10 closes the popover. Without an anchor the answer is no.
bool ChordPopoverDelegate::popoverShouldClose(QPoint eventLocation) const {
    if (!positioningView)
        return false;
    QRect visible = positioningView->rect();
    for (const QWidget* view = positioningView; !view->isWindow(); view = view->parentWidget())
        visible &= QRect(positioningView->mapFrom(view->parentWidget(), QPoint()), view->parentWidget()->size());
    return !visible.contains(positioningView->mapFromGlobal(eventLocation));
}

ChangeSizingPopover::ChangeSizingPopover(const ParameterViewModel& parameter, QWidget* content)
    : View(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      content_(content),
      height_(parameter.isVisible() ? tallHeight : shortHeight, [this] { place(); }) {
    // Without a layout the content keeps its full size, and the window uncovers it as it grows.
    content_->setParent(this);
    accessibleWindow(*this);
    setEnvironment(*this, maximumTextScale, 1.5);
    visibilitySubscriber_ = parameter.isVisible.subscribe(
        [this](bool isVisible) { pendingResize_ = mainQueue().post([this, isVisible] { resizeFor(isVisible); }); });
    // Becoming active again within the grace period replaces the waiting close with an empty
    // subscription, so a brief switch between windows does not hide the popover.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        pendingClose_ = state == Qt::ApplicationActive ? Subscription()
                                                       : mainQueue().postAfter(deactivationGrace, [this] { hide(); });
    });
    place();
}

void ChangeSizingPopover::show(const QRect& rect, QWidget& view, Qt::Edge preferredEdge) {
    chordPopoverDelegate_.positioningView = &view;
    positioningRect_ = rect.isNull() ? view.rect() : rect;
    preferredEdge_ = preferredEdge;
    place();
    // An open popover only needed the new position; its filter and activation are already in
    // place.
    if (isVisible())
        return;
    // Asking for the ID forces the native window to exist; before that windowHandle() can be null
    // and no transient parent could be set.
    winId();
    windowHandle()->setTransientParent(view.window()->windowHandle());
    // A close or report left from the last showing would otherwise hide the reopened popover or
    // tell the host that it is gone.
    closeReport_.cancel();
    pendingClose_.cancel();
    qApp->installEventFilter(this);
    QWidget::show();
    activateWindow();
}

void ChangeSizingPopover::resizeFor(bool isParameterVisible) {
    const int target = isParameterVisible ? tallHeight : shortHeight;
    // The comparison is with the target and not the current height, so a repeated value during an
    // animation does not restart it.
    if (target == height_.target())
        return;
    if (isVisible())
        height_.animateTo(target, resizeDuration);
    else
        height_.set(target);
}

void ChangeSizingPopover::place() {
    const int width = scaled(contentWidth, *this);
    setFixedSize(width, scaled(height_(), *this));
    // The content gets the final height at once. On the way from 525 down to 161 it is already 161
    // high, before scaling, while the window is still shrinking.
    content_->setGeometry(0, 0, width, scaled(height_.target(), *this));
    if (const QWidget* view = chordPopoverDelegate_.positioningView) {
        const QRect anchor(view->mapToGlobal(positioningRect_.topLeft()), positioningRect_.size());
        move(popoverPosition(size(), anchor, preferredEdge_, view->screen()->availableGeometry()));
    }
}

bool ChangeSizingPopover::contains(const QWidget& widget) const {
    // `isAncestorOf` stops at windows, and the menus inside are windows.
    const QWidget* ancestor = &widget;
    while (ancestor && ancestor != this)
        ancestor = ancestor->parentWidget();
    return ancestor == this;
}

// It watches the whole application while it is open.
bool ChangeSizingPopover::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    const QWidget* anchor = chordPopoverDelegate_.positioningView;
    if (!widget)
        return false;
    if (event->type() == QEvent::MouseButtonPress && !contains(*widget)) {
        if (chordPopoverDelegate_.popoverShouldClose(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()))
            hide();
    } else if (event->type() == QEvent::Hide && widget == anchor) {
        // The guarded pointer may already be null when the anchor's Destroy event arrives, so
        // without an anchor any widget's destruction counts. The hide is posted so that it does
        // not run in the middle of that destruction.
        hide();
    } else if (event->type() == QEvent::Destroy && (!anchor || widget == anchor)) {
        pendingClose_ = mainQueue().post([this] { hide(); });
    } else if (event->type() == QEvent::Move && anchor && widget == anchor->window()) {
        place();
    }
    // Events are watched and never consumed, so a click that closes the popover still reaches the
    // widget under it.
    return false;
}

void ChangeSizingPopover::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, for example on minimising. The popover
    // still counts as open then, so the filter stays and nothing is reported.
    if (event->spontaneous())
        return;
    qApp->removeEventFilter(this);
    // Focus goes back to the anchor only if the popover still had it; otherwise this would pull
    // activation away from the window that the user just chose.
    if (QWidget* anchor = chordPopoverDelegate_.positioningView; anchor && anchor->isVisible() && isActiveWindow())
        anchor->activateWindow();
    // Later, because the content is told that it is hidden only after this.
    closeReport_ = mainQueue().post([this] { didClose.send(); });
}

void ChangeSizingPopover::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        hide();
    else if (event->key() == Qt::Key_Down)
        focusNextChild();
}

void ChangeSizingPopover::paintEvent(QPaintEvent*) {
    paintPopoverBackground(*this);
}

void PopoverDiscarder::operator()(ChangeSizingPopover* popover) const {
    // Discarding comes first because hiding the window can post a close report, which the cancel
    // below must catch.
    discard(popover);
    // The host knows that it dropped it, and may already have handed its receivers to another popover.
    popover->closeReport_.cancel();
}

} // namespace zq
