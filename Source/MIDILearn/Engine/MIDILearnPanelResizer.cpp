/*
 * Works out the panel's height from its rows, the user's drags and the available space, and writes
 * it to the shared size view model. Direct changes are written at once. Animated ones are stored
 * as the last requested height and pass through a gate, which opens when a navigation transition
 * ends or when the panel has only just changed, and closes again after one animation.
 */
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"

namespace zq {

namespace {

using namespace MIDILearnPanel;

/// Beyond this many rows the list scrolls, unless the user makes room.
constexpr Int automaticRowLimit = 4;

/// One row and half of the next, which shows that there is more.
constexpr double minimumDragHeight = rowSpacing + oneItemHeight + 0.5 * rowHeight + multipleItemsPadding;

// The first row is part of oneItemHeight, and each further one adds 73. One row gives 185, two
// give 10 + 185 + 73 = 268 and four give 414. Zero rows would give 112, so callers treat an empty
// list separately.
double contentHeight(Int rows) {
    return (rows >= 2 ? multipleItemsPadding : 0) + oneItemHeight +
           (static_cast<double>(rows) - 1) * (rowHeight + rowSpacing);
}

} // namespace

// currentHeight() reads the view model, so panelSizeViewModel_ has to stay declared before
// lastRequestedHeight_ for this initialiser to work.
MIDILearnPanelResizer::MIDILearnPanelResizer(
    std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
    const std::shared_ptr<MIDILearnNavigationStackTransitionViewModel>& navigationTransitionViewModel,
    const Publisher<double>& availableHeightPublisher, double initialAvailableHeight)
    : panelSizeViewModel_(std::move(panelSizeViewModel)),
      availableHeight_(initialAvailableHeight),
      lastRequestedHeight_(currentHeight()) {
    availableHeightSubscription_ =
        availableHeightPublisher.subscribe([this](double height) { setAvailableHeight(height); });
    // The first value delivered is skipped, so that only later changes count as the end of a
    // transition.
    navigationTransitionSubscription_ =
        navigationTransitionViewModel->transitionDidFinishToggle.publisher().dropFirst().subscribe([this](bool) {
            didFinishNavigationTransition_ = true;
            applyRequestedHeight();
        });
}

void MIDILearnPanelResizer::updatePanelHeight(Int itemCount, bool animated) {
    auto& size = *panelSizeViewModel_;
    const auto changeHeight = [&](double height) { animated ? requestPanelHeight(height) : setPanelHeight(height); };

    if (itemCount <= 0) {
        writeHeight(defaultHeight);
    } else if (!size.sizeWasManuallyChanged()) {
        changeHeight(contentHeight(std::min(itemCount, automaticRowLimit)));
    } else if (contentHeight(itemCount) < currentHeight()) {
        // Reached when rows go away under a panel that the user has sized. Dragged to 487 for five
        // rows and left with three, it shrinks to 341, and automatic sizing takes over again.
        changeHeight(contentHeight(itemCount));
        if (itemCount <= automaticRowLimit)
            size.sizeWasManuallyChanged = false;
    }
    size.showResizeHandle = itemCount > 1;
}

void MIDILearnPanelResizer::resize(double dragTranslation, Int itemCount) {
    const double content = contentHeight(itemCount);
    // The lower limit of 235.5 is applied last, so it wins over the content height. With six rows
    // (560) and a height of 414, a drag of 200 stops at 560 and one of -300 at 235.5.
    const double height = std::max(minimumDragHeight, std::min(content, currentHeight() + dragTranslation));
    // Dragging to exactly the content height of up to four rows returns the panel to automatic
    // sizing. With more rows it stays manual, since automatic sizing would cut it back to 414.
    if (height != currentHeight())
        panelSizeViewModel_->sizeWasManuallyChanged = height != content || itemCount > automaticRowLimit;
    setPanelHeight(height);
}

void MIDILearnPanelResizer::setPanelHeight(double height) {
    if (height == currentHeight())
        return;
    lastRequestedHeight_ = height;
    writeHeight(std::min(availableHeight_, height));
    lastPanelHeightUpdate_ = mainQueue().now();
}

void MIDILearnPanelResizer::requestPanelHeight(double height) {
    if (height == lastRequestedHeight_)
        return;
    lastRequestedHeight_ = height;
    // A change made less than one animation ago means that the panel is still moving, so the gate
    // is opened and this request joins that movement.
    if (lastPanelHeightUpdate_ && mainQueue().now() - *lastPanelHeightUpdate_ < animationDuration)
        didFinishNavigationTransition_ = true;
    applyRequestedHeight();
}

void MIDILearnPanelResizer::writeHeight(double height) {
    panelSizeViewModel_->panelSize.modify([&](MIDILearnPanelSizeViewModel::Size& size) { size.height = height; });
}

// With 414 requested, a drop to 300 shows 300, and a later rise to 500 brings back 414.
void MIDILearnPanelResizer::setAvailableHeight(double height) {
    availableHeight_ = height;
    // The cap must not replace what was asked for, so that the panel grows back when there is room again.
    const double requested = lastRequestedHeight_;
    setPanelHeight(std::min(height, requested));
    lastRequestedHeight_ = requested;
}

void MIDILearnPanelResizer::applyRequestedHeight() {
    // Nothing is lost here: the height stays in lastRequestedHeight_, and the end of the next
    // transition applies it.
    if (!didFinishNavigationTransition_)
        return;
    // Keeps the gate open for the length of the animation, so that requests arriving meanwhile are
    // applied without waiting for another transition.
    animationCompletion_ = mainQueue().postAfter(animationDuration, [this] { didFinishNavigationTransition_ = false; });
    setPanelHeight(std::min(availableHeight_, lastRequestedHeight_));
}

} // namespace zq
