#pragma once

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/AnimatedValue.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QPointer>

namespace zq {

/// Decides whether a click closes the chord popover.
struct ChordPopoverDelegate {
    /// `eventLocation` is in screen coordinates. A click on the visible part of the anchor keeps the popover open.
    bool popoverShouldClose(QPoint eventLocation) const;

    QPointer<QWidget> positioningView{};
};

/// The window of the chord popover, which is tall while a parameter is visible and short otherwise.
///
/// Unlike `Popover` it grabs nothing, so its anchor still gets clicks. A click anywhere else closes it, and so do
/// Escape, another application coming to the front, and the anchor being hidden or destroyed.
class ChangeSizingPopover : public View<> {
public:
    ChangeSizingPopover(const ParameterViewModel& parameter, QWidget* content);

    /// Opens it beside `rect` of `view`, or moves it there. A null rectangle is the whole view.
    void show(const QRect& rect, QWidget& view, Qt::Edge preferredEdge = Qt::BottomEdge);

    /// Sent once, on the turn of the event loop after it closed by itself or was hidden with `hide()`: on Escape
    /// outside the chord field, a click outside it and its anchor, another application coming to the front, or the
    /// anchor being hidden or destroyed. A receiver may drop the popover.
    ///
    /// It is not sent for a popover that the host has dropped through `ChordPopover`, nor once the popover is
    /// deleted, even when it had closed just before: the host knows that it dropped it. Showing the popover again
    /// before the report goes out takes the report back.
    Signal<> didClose;

protected:
    void refresh() override { place(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void resizeFor(bool isParameterVisible);
    void place();
    bool contains(const QWidget& widget) const;

    friend struct PopoverDiscarder;

    ChordPopoverDelegate chordPopoverDelegate_;
    QRect positioningRect_;
    Qt::Edge preferredEdge_ = Qt::BottomEdge;
    QWidget* content_;
    AnimatedValue height_;
    Subscription visibilitySubscriber_;
    Subscription pendingResize_;
    Subscription pendingClose_;
    Subscription closeReport_;
};

/// The host owns a chord popover through this. Dropping it closes the window at once and deletes it later, so that
/// it can be dropped from inside its own handlers, and its receivers hear nothing from it after that.
struct PopoverDiscarder {
    void operator()(ChangeSizingPopover* popover) const;
};
using ChordPopover = std::unique_ptr<ChangeSizingPopover, PopoverDiscarder>;

} // namespace zq
