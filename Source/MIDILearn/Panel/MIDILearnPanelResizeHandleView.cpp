/*
 * Lets the user resize the panel by dragging a capsule, with the arrow keys or through
 * accessibility actions. These ways all end in the resizer, which gets a change in height and the
 * item count, and they do nothing while resizing is not offered. An animated presence between 0
 * and 1 drives both the height of this view and the opacity of the capsule. A drag lives from
 * press to release and marks the shared size view model as being dragged once it is recognised.
 */
#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelResizeHandleView.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr int bareHeight = 15;
constexpr int handleHeight = 24;
// The capsule starts at the bare height, so it covers 15 to 19 of the full 24 and lies wholly
// outside the view when that is at its bare height.
constexpr QSizeF capsuleSize(30, 4);
constexpr double minimumDragDistance = 10;

} // namespace

MIDILearnPanelResizeHandleView::MIDILearnPanelResizeHandleView(
    std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
    std::shared_ptr<MIDILearnPanelResizer> panelResizer, Int itemCount)
    : panelSizeViewModel_(std::move(panelSizeViewModel)),
      panelResizer_(std::move(panelResizer)),
      itemCount_(itemCount),
      presence_(0, [this] {
          // Halfway through the animation this is 19.5, rounded to 20.
          setFixedHeight(qRound(std::lerp(bareHeight, handleHeight, presence_())));
          update();
      }) {
    setFixedHeight(bareHeight);
    zqAccessibilityIdentifier(*this, "resizeHandle");
    accessibilityLabel(*this,
                       localized("Resize Panel", "Accessibility label for the resize handle of the MIDI Learn panel"));
    observe(*panelSizeViewModel_);
}

std::vector<AccessibleAction> MIDILearnPanelResizeHandleView::accessibleActions() {
    return {{QAccessibleActionInterface::increaseAction(), [this] { resizeByRows(1); }},
            {QAccessibleActionInterface::decreaseAction(), [this] { resizeByRows(-1); }}};
}

void MIDILearnPanelResizeHandleView::refresh() {
    // Comparing with the target, not the current value, keeps repeated refreshes from restarting a
    // running animation. A hidden view gets a zero duration.
    if (const double presence = isOffered() ? 1 : 0; presence != presence_.target())
        presence_.animateTo(presence, isVisible() ? MIDILearnPanel::animationDuration : Duration());
    setCursor(isOffered() ? Qt::SizeVerCursor : Qt::ArrowCursor);
    setFocusPolicy(isOffered() ? Qt::TabFocus : Qt::NoFocus);
}

void MIDILearnPanelResizeHandleView::showEvent(QShowEvent*) {
    // Sets the presence directly, so the handle does not animate in as the view appears.
    presence_.set(isOffered() ? 1 : 0);
}

void MIDILearnPanelResizeHandleView::paintEvent(QPaintEvent*) {
    const QRectF capsule(QPointF((width() - capsuleSize.width()) / 2, bareHeight), capsuleSize);
    QPainter painter(this);
    painter.setOpacity(presence_());
    fillRoundedRect(painter, capsule, capsule.height() / 2, Color::tertiary());
    drawFocusRing(painter, *this, capsule.adjusted(-4, -4, 4, 4), 6);
}

void MIDILearnPanelResizeHandleView::mousePressEvent(QMouseEvent* event) {
    // Records only where the drag would start. The panel's height is kept because later moves are
    // measured against it.
    if (event->button() == Qt::LeftButton)
        drag_ = Drag{event->globalPosition(), panelSizeViewModel_->panelSize().height};
}

void MIDILearnPanelResizeHandleView::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_)
        return;
    const QLineF travel(drag_->start, event->globalPosition());
    // The distance counts in any direction and the flag stays set, so dragging back to within 10
    // of the start still resizes.
    drag_->isRecognized |= travel.length() >= minimumDragDistance;
    if (!drag_->isRecognized || !isOffered())
        return;
    panelSizeViewModel_->hasActiveDragSession = true;
    // The resizer wants the distance from the handle, which has moved with the panel's edge. The widget's own position
    // would not do: it lags behind until the window has been resized, and the same distance would count twice.
    const double handleTravel = panelSizeViewModel_->panelSize().height - drag_->startHeight;
    // If the pointer is 50 below the start and the panel has already grown by 30, only the
    // remaining 20 is asked for.
    panelResizer_->resize(travel.dy() - handleTravel, itemCount_);
}

void MIDILearnPanelResizeHandleView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        endDrag();
}

void MIDILearnPanelResizeHandleView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        resizeByRows(event->key() == Qt::Key_Down ? 1 : -1);
    else
        event->ignore();
}

void MIDILearnPanelResizeHandleView::resizeByRows(int rows) {
    if (isOffered())
        panelResizer_->resize(rows * (MIDILearnPanel::rowHeight + MIDILearnPanel::rowSpacing), itemCount_);
}

void MIDILearnPanelResizeHandleView::endDrag() {
    // Also runs after a plain click, where the flag was never set and clearing it changes nothing.
    drag_.reset();
    panelSizeViewModel_->hasActiveDragSession = false;
}

} // namespace zq
