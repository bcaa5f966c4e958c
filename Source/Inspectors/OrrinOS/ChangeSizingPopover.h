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
    ~ChangeSizingPopover() override;

    /// Opens it beside `rect` of `view`, or moves it there. A null rectangle is the whole view.
    void show(const QRect& rect, QWidget& view, Qt::Edge preferredEdge = Qt::BottomEdge);

    /// Sent just after it has closed, however that happened. A receiver may drop the popover. When the popover is
    /// deleted before then, as it may be when the host drops it, it is sent from the deletion, once it is hidden.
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
    void reportClose();

    ChordPopoverDelegate chordPopoverDelegate_;
    QRect positioningRect_;
    Qt::Edge preferredEdge_ = Qt::BottomEdge;
    QWidget* content_;
    AnimatedValue height_;
    Subscription visibilitySubscriber_;
    Subscription pendingResize_;
    Subscription pendingClose_;
    Subscription closeReport_;
    bool isReportDue_ = false;
};

/// The host owns a chord popover through this. Dropping it closes the window at once and deletes it later, so that
/// it can be dropped from inside its own handlers.
struct PopoverDiscarder {
    void operator()(QWidget* popover) const { discard(popover); }
};
using ChordPopover = std::unique_ptr<ChangeSizingPopover, PopoverDiscarder>;

} // namespace zq
