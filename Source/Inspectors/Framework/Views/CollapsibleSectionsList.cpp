/*
 * Shows a column of sections in a scroll area and moves it to the section that the view model asks
 * for. A request waits in the view model as a position until it is taken, by a refresh while the
 * list is shown or by the next show event. Either way the request is cleared, the layout is
 * brought up to date, the section is looked up by its raw ID, and the scroll bar is animated or
 * set to its top.
 */
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSectionsList.h"

#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QScrollBar>

namespace zq {

namespace {

/// Does now, innermost first, the layout work that Qt would spread over the next turns of the queue.
void layOutNow(QWidget& widget) {
    // A child that settles its layout can post a request to its parent, so the parent must come
    // after its children or that request would stay queued.
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layOutNow(*child);
    QCoreApplication::sendPostedEvents(&widget, QEvent::LayoutRequest);
}

} // namespace

CollapsibleSectionsList::CollapsibleSectionsList(std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel,
                                                 const std::string& accessibilityIdentifier,
                                                 const std::vector<QWidget*>& content)
    : scrollViewModel_(std::move(scrollViewModel)) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    constexpr int margin = 7;
    placeScrollBarInMargin(*this, margin);
    setWidget(form(content, {.spacing = 2, .padding = {margin, 2, 0, 10}}));
    inspectorListBackground(this);
    zqAccessibilityIdentifier(*this, accessibilityIdentifier);
    observe(*scrollViewModel_);
}

void CollapsibleSectionsList::refresh() {
    // While the list is hidden the request stays untouched in the view model, and the next show
    // event picks it up.
    if (hasAppeared_)
        performPendingScroll(true);
}

void CollapsibleSectionsList::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    hasAppeared_ = true;
    performPendingScroll(false);
}

void CollapsibleSectionsList::hideEvent(QHideEvent* event) {
    QScrollArea::hideEvent(event);
    hasAppeared_ = false;
}

void CollapsibleSectionsList::performPendingScroll(bool isAnimated) {
    const Int position = scrollViewModel_->position();
    if (position == CollapsibleSectionsScrollViewModel::noScrollPending)
        return;
    // Clearing comes before the lookup, so a request is used once and is dropped even if no
    // visible section has that ID.
    scrollViewModel_->position = CollapsibleSectionsScrollViewModel::noScrollPending;
    const auto offset = offsetOfSection(position);
    if (!offset)
        return;
    // An animation still running would keep writing to the scroll bar and fight the new one. The
    // pointer is null once a finished animation has deleted itself.
    delete animation_;
    QScrollBar* bar = verticalScrollBar();
    if (!isAnimated)
        return bar->setValue(*offset);
    auto* animation = new QPropertyAnimation(bar, "value", this);
    // A section near the end can lie below the last scroll position: with an offset of 900 and a
    // maximum of 600 the animation ends at 600, so that its easing is not cut off.
    animation->setEndValue(std::min(*offset, bar->maximum()));
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    animation_ = animation;
}

std::optional<int> CollapsibleSectionsList::offsetOfSection(Int rawID) {
    // The request may come together with the change that opens the section.
    Refreshable::flush();
    layOutNow(*this);
    for (QWidget* child : widget()->findChildren<QWidget*>()) {
        const auto* view = dynamic_cast<const CollapsibleSection*>(child);
        // Visibility is tested relative to the list, so a section counts even if a window around
        // the list is not on screen yet.
        if (view && view->section().rawID() == rawID && view->isVisibleTo(this))
            return view->mapTo(widget(), QPoint()).y();
    }
    return std::nullopt;
}

} // namespace zq
