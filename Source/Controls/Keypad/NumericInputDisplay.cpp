/*
 * Draws the fields at the top of a keypad and turns drags and taps on them into controller calls.
 * The field view observes the model, and its refresh hands value, unit, caption and selection to
 * each plate, which keeps them as prepared text lines until it paints. The rectangle that is
 * painted as the field also bounds the drag, so what the user sees is what can be dragged.
 * Gestures do not write to the plate: they go to the controller, and the plate changes when the
 * model does.
 */
#include "ZQApplication/Controls/Keypad/NumericInputDisplay.h"

#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>

namespace zq {

namespace {

constexpr int spacing = 8;

int roomFor(const TextLine& line) {
    return line.width() > 0 ? line.width() + spacing : 0;
}

std::string captionOf(InputFieldDisplayLabels labels, Int index) {
    if (labels == InputFieldDisplayLabels::none)
        return {};
    return index == 0 ? localized("Low", "Caption of the lower of two notes")
                      : localized("High", "Caption of the higher of two notes");
}

} // namespace

// Only the field follows the text size, the insets do not. Where scaling leaves the 28 as it is,
// the plate is 28 + 2 * 5 = 38 high.
int NumericInputDisplayHeightCalculator::estimatedHeightForSingleLine(const QWidget& widget) {
    return scaled(NumericInputDisplay::vi.valueFieldMinimumHeight, widget) + 2 * NumericInputDisplay::vi.verticalInset;
}

NumericInputDisplay::NumericInputDisplay() {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NumericInputDisplay::setContent(const Content& content) {
    const auto colors = environment(*this, numericInputDisplayColors);
    const QFont font = qFont(Font::body(), *this);
    // Compared before value_ is overwritten, so that a refresh with the same text announces
    // nothing. The announcement comes last, as accessibleValue() reads value_.
    const bool valueChanged = content.value != value_.text();
    value_.set(content.value, font, qColor(colors.valueText));
    unit_.set(content.unit, font, qColor(colors.unit));
    caption_.set(content.caption, font, qColor(colors.unit));
    isSelected_ = content.isSelected;
    trailingInset_ = content.trailingInset;
    update();

    numericInputPreferredDisplayHeight(*this, NumericInputDisplayHeightCalculator::estimatedHeightForSingleLine(*this));
    accessibilityLabel(*this, content.caption.empty() ? environment(*this, NumericInputTitleKey()) : content.caption);
    if (valueChanged)
        accessibleValueDidChange(*this);
}

void NumericInputDisplay::scrubs(const std::shared_ptr<NumericInputController>& controller) {
    // Both closures share this flag. The step raises it before it settles the entry; if the end
    // runs during that call, it lowers the flag and the step is left out.
    const auto isEditing = std::make_shared<bool>(false);
    const auto step = [controller, isEditing](Int steps) {
        *isEditing = true;
        controller->settleEntry();
        // Unless the host has answered the entry with a new selection, which ends the edit.
        if (*isEditing)
            controller->scrub(steps);
    };
    const auto end = [controller, isEditing] {
        *isEditing = false;
        controller->endEditing();
    };
    // Replaces an earlier gesture, so a plate either scrubs or takes taps. The area is a function
    // because the field moves with the caption, the unit and the width.
    gesture_.emplace(*this, DragAndTapOptions{
                                .dragUpdateAction = step,
                                .dragEndAction = end,
                                .area = [this] { return fieldRect(); },
                                .stepsWithKeys = false,
                            });
}

void NumericInputDisplay::onTap(std::function<void()> action) {
    gesture_.emplace(*this, DragAndTapOptions{.tapAction = std::move(action)});
}

QSize NumericInputDisplay::sizeHint() const {
    return {scaled(120, *this), NumericInputDisplayHeightCalculator::estimatedHeightForSingleLine(*this)};
}

QAccessible::Role NumericInputDisplay::accessibleRole() const {
    return caption_.text().empty() ? QAccessible::SpinBox : QAccessible::Button;
}

std::vector<AccessibleAction> NumericInputDisplay::accessibleActions() {
    return gesture_ ? gesture_->accessibleActions() : std::vector<AccessibleAction>();
}

QRect NumericInputDisplay::fieldRect() const {
    // The 2 is the offset at which paintEvent() draws the caption. A caption 24 wide gives 6 + 2 +
    // 32 = 40, none gives 6.
    const int leading = vi.horizontalInset + (caption_.width() > 0 ? 2 + roomFor(caption_) : 0);
    // A long unit may take at most half the plate. At a width of 120, a unit 100 wide gets
    // min(108, 60) = 60, and with the inset of 6 the field ends 66 before the edge.
    const int trailing = trailingInset_ + std::min(roomFor(unit_), width() / 2);
    return rect().adjusted(leading, vi.verticalInset, -trailing, -vi.verticalInset);
}

void NumericInputDisplay::paintEvent(QPaintEvent*) {
    const auto colors = environment(*this, numericInputDisplayColors);
    const QRect field = fieldRect();
    const int radius = vi.cornerRadius - 2;
    QPainter painter(this);
    fillRoundedRect(painter, rect(), vi.cornerRadius, colors.displayBackground);
    fillRoundedRect(painter, field, radius, colors.valueFieldBackground);
    if (testAttribute(Qt::WA_Hover) && underMouse())
        fillRoundedRect(painter, field, radius, colors.valueText.opacity(0.05));
    if (isSelected_)
        strokeRoundedRect(painter, field, radius, Color::accent(), 1.5);

    caption_.draw(painter, {vi.horizontalInset + 2, 0, caption_.width(), height()});
    value_.draw(painter, field.adjusted(vi.horizontalInset, 0, -vi.horizontalInset, 0), Qt::AlignRight);
    // Not right(), which for a QRect is one pixel less than x() + width().
    const int unitStart = field.x() + field.width() + spacing;
    unit_.draw(painter, {unitStart, 0, width() - trailingInset_ - unitStart, height()});
    drawFocusRing(painter, *this, rect(), vi.cornerRadius);
}

NumericInputDefaultDisplayFieldView::NumericInputDefaultDisplayFieldView(
    std::shared_ptr<NumericInputDisplayViewModel> model, std::shared_ptr<NumericInputController> controller)
    : model_(std::move(model)), controller_(std::move(controller)) {
    setLayout(hStackLayout({}, {.spacing = 4}));
    observe(*model_);
    // Runs at least once, so there is a plate even while the model has no texts.
    do
        addField();
    while (fields_.size() < model_->fields().size());
}

void NumericInputDefaultDisplayFieldView::addField() {
    auto* field = new NumericInputDisplay;
    field->withHoverEffect(InternalHoverEffect::highlight);
    if (const auto multifield = std::dynamic_pointer_cast<NumericDisplayMultifieldController>(controller_)) {
        // The index is taken before the field is appended, so the first one gets 0. The field
        // being left is told before the selection moves.
        field->onTap([multifield, index = std::ssize(fields_)] {
            multifield->willLeaveField();
            multifield->selectField(index);
        });
    } else if (model_->config.scrubbing) {
        field->scrubs(controller_);
    }
    fields_.push_back(field);
    layout()->addWidget(field);
}

void NumericInputDefaultDisplayFieldView::refresh() {
    // Fields are added when the model grows, but none is removed when it shrinks.
    while (fields_.size() < model_->fields().size())
        addField();
    const auto labels = environment(*this, NumericInputFieldDisplayLabelsKey());
    for (Int index = 0; NumericInputDisplay * field : fields_) {
        // Among several fields the selected one is always marked; a single field is marked only
        // while an entry is being typed.
        const bool isEdited = index == model_->selectedIndex() && (fields_.size() > 1 || !model_->entry().empty());
        field->setContent({.value = model_->shownText(index),
                           .unit = field == fields_.back() ? environment(*this, NumericInputDisplayUnitsKey()) : "",
                           .caption = captionOf(labels, index),
                           .isSelected = isEdited});
        ++index;
    }
}

} // namespace zq
