/*
 * Gives both halves of a recents row their shared behaviour: a click or a key selects the item for
 * this half's input, or opens its details if it is already selected. The item view model supplies
 * the state, and refresh passes it on to the blinking, the spoken label and the painting.
 * Selecting goes through the controller and opening through the navigation stack.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/RecentItemHalf.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnPanel.h"
#include "ZQApplication/MIDILearn/Panel/Recents/LearnBorder.h"
#include "ZQApplication/Platform/Bundle.h"

#include <QMouseEvent>

namespace zq {

RecentItemHalf::RecentItemHalf(LearningInput input, std::shared_ptr<MIDILearnRecentItemViewModel> viewModel,
                               std::shared_ptr<MIDILearnController> controller,
                               std::shared_ptr<MIDILearnNavigationStackController> navigationStackController)
    : input_(input),
      viewModel_(std::move(viewModel)),
      controller_(std::move(controller)),
      navigationStackController_(std::move(navigationStackController)),
      blinking_(blinking(*this, false)) {
    setFixedHeight(static_cast<int>(MIDILearnPanel::orvidGlyphHeight));
    observe(*viewModel_);
}

void RecentItemHalf::activate() {
    if (item().isSelected() && item().canShowDetails())
        navigationStackController_->push(item().id);
    else
        select();
}

void RecentItemHalf::select() {
    const auto controller = controller_;
    controller->selectItem(item().id, input_);
}

void RecentItemHalf::selectAndOpen() {
    // Copies all three to locals first, since selecting may destroy this half and push still needs
    // the navigation controller and the id.
    const auto [controller, navigation, id] = std::tuple(controller_, navigationStackController_, item().id);
    controller->selectItem(id);
    navigation->push(id);
}

std::vector<AccessibleAction> RecentItemHalf::accessibleActions() {
    // Empty unless learning is under way on the other half; for the half being learned there is
    // nothing to switch to.
    if (!item().isLearningAnyControl() || isBeingLearned())
        return {};
    const std::string name =
        input_ == LearningInput::orvidControl ? localized("Learn Orvid Control") : localized("Learn Device Control");
    return {{qString(name), [this] { select(); }}};
}

bool RecentItemHalf::isBeingLearned() const {
    return input_ == LearningInput::orvidControl ? item().isLearningOrvidControl() : item().isLearningDeviceControl();
}

double RecentItemHalf::blinkingOpacity() const {
    return blinking_->opacity();
}

void RecentItemHalf::refresh() {
    blinking_->setShouldAnimate(isBeingLearned());
    accessibilityLabel(*this, spokenText());
    zqIdentifierAdditionalParameters(*this, {{"isOn", isBeingLearned() ? "1" : "0"}});
    update();
}

void RecentItemHalf::mousePressEvent(QMouseEvent* event) {
    isPressed_ = event->button() == Qt::LeftButton;
}

void RecentItemHalf::mouseReleaseEvent(QMouseEvent* event) {
    // Clears the flag whatever happens, so a release outside the half cancels the click. The call
    // to clickAt comes last because it may destroy this object.
    if (std::exchange(isPressed_, false) && event->button() == Qt::LeftButton && rect().contains(event->pos()))
        clickAt(event->pos());
}

} // namespace zq
