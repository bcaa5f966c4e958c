/*
 * Builds and paints one recents row: a header strip above two halves, one for each control of the
 * assignment. The strip, the halves and the row share one item view model, and refresh brings the
 * row's border, spoken text and painting in line with it. Keys and accessibility actions arrive at
 * the row and are passed on to a half, whose select and activate do the work. Those calls may
 * destroy the row, so nothing in it may be used after them.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentItemView.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/MIDILearn/Engine/RecentItemFormatters.h"
#include "ZQApplication/MIDILearn/Panel/Recents/LearnBorder.h"
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentItemDeviceControlView.h"
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentItemOrvidControlView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QKeyEvent>
#include <QPainter>

namespace zq {

namespace {

using Item = MIDILearnRecentItemViewModel;

void OrvidControlHeaderViewDivider(QPainter& painter, const QRectF& frame, const Item& item) {
    using namespace MIDILearnColors;
    fillRoundedRect(painter, frame.adjusted(0, 4, 0, -4), 0.5,
                    item.isSelected() ? detailsTextDividerSelected() : detailsTextDividerNormal());
}

/// The strip that says where the application's control is.
class MIDILearnRecentItemOrvidControlHeaderView final : public View<> {
public:
    explicit MIDILearnRecentItemOrvidControlHeaderView(std::shared_ptr<Item> viewModel)
        : viewModel_(std::move(viewModel)) {
        setFixedHeight(20);
    }

private:
    void paintEvent(QPaintEvent*) override {
        constexpr double padding = 9;
        constexpr double spacing = 6;
        constexpr double dividerRoom = spacing + 1 + spacing;

        const MIDILearnRecentItemOrvidControlHeaderViewFormatter formatter{*viewModel_};
        QPainter painter(this);
        fillRoundedRect(painter, rect(), 6.5, formatter.detailsBackgroundColor());
        painter.setFont(qFont(Font::caption2(), *this));
        painter.setPen(qColor(formatter.detailsTextColor()));

        const QFontMetricsF metrics(painter.font());
        QRectF room = QRectF(rect()).adjusted(padding, 0, -padding, 0);
        // Draws a text at the left of the remaining room, then moves the left edge past what was
        // really shown, so a shortened text takes up just its shortened width.
        const auto draw = [&](const QString& text, Qt::TextElideMode mode, double maximumWidth) {
            const QString shown = metrics.elidedText(text, mode, maximumWidth);
            painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            room.setLeft(std::ceil(room.left() + metrics.horizontalAdvance(shown)));
        };

        const QString header = qString(viewModel_->header());
        const QString suffix = qString(viewModel_->headerSuffix());
        if (suffix.isEmpty())
            return draw(header, Qt::ElideMiddle, room.width());
        // When both are long, each keeps half.
        const double suffixWidth = std::min(metrics.horizontalAdvance(suffix) + 2, room.width() / 2);
        // In a strip 200 wide the room is 182. A suffix that measures 60 reserves 62, which leaves
        // the header 182 - 13 - 62 = 107; one that measures 150 is held to 91, which leaves 78.
        // The 2 extra pixels make up for rounding the left edge up, so that a suffix that fits is
        // not cut short.
        draw(header, Qt::ElideMiddle, room.width() - dividerRoom - suffixWidth);
        OrvidControlHeaderViewDivider(painter, QRectF(room.left() + spacing, 0, 1, height()), *viewModel_);
        room.setLeft(room.left() + dividerRoom);
        draw(suffix, Qt::ElideRight, room.width());
    }

    std::shared_ptr<Item> viewModel_;
};

} // namespace

// The halves are given the viewModel_ member, which is initialised first, because the parameter
// has been moved from by then. Starting reportedState_ at the current state keeps the first
// refresh from announcing a change that did not happen.
MIDILearnRecentItemView::MIDILearnRecentItemView(
    std::shared_ptr<Item> viewModel, const std::shared_ptr<MIDILearnController>& midiLearnController,
    const std::shared_ptr<MIDILearnNavigationStackController>& navigationStackController,
    std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel)
    : viewModel_(std::move(viewModel)),
      orvidControl_(
          new MIDILearnRecentItemOrvidControlView(viewModel_, midiLearnController, navigationStackController)),
      deviceControl_(new MIDILearnRecentItemDeviceControlView(
          viewModel_, midiLearnController, navigationStackController, std::move(learningStateViewModel))),
      reportedState_(viewModel_->state()) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(static_cast<int>(MIDILearnPanel::rowHeight));
    setLayout(vStackLayout({new MIDILearnRecentItemOrvidControlHeaderView(viewModel_),
                            hStack({{orvidControl_, 1}, deviceControl_}, {.spacing = 2})},
                           {.spacing = 3, .padding = static_cast<int>(MIDILearnPanel::rowPadding)}));
    border_ = learnBorder(*this, false, false);
    observe(*viewModel_);
}

std::string MIDILearnRecentItemView::accessibleValue() const {
    return MIDILearnRecentItemViewFormatter{*viewModel_}.title().value_or("");
}

void MIDILearnRecentItemView::addAccessibleState(QAccessible::State& state) const {
    state.selectable = true;
    state.selected = viewModel_->isSelected();
}

// Press does the same as Space. What the halves offer comes after it, so the half to learn can be
// switched from the row itself.
std::vector<AccessibleAction> MIDILearnRecentItemView::accessibleActions() {
    std::vector<AccessibleAction> actions{
        {QAccessibleActionInterface::pressAction(), [this] { orvidControl_->activate(); }}};
    for (RecentItemHalf* half : std::initializer_list<RecentItemHalf*>{orvidControl_, deviceControl_})
        std::ranges::move(half->accessibleActions(), std::back_inserter(actions));
    return actions;
}

void MIDILearnRecentItemView::refresh() {
    const Item& item = *viewModel_;
    border_->set(item.isLearningAnyControl(), false);

    std::vector<std::string> spoken{item.headerNarrelLabel(), item.headerSuffix(), orvidControl_->spokenText(),
                                    deviceControl_->spokenText()};
    // Drops the empty parts, so that a missing suffix leaves no doubled comma: A, an empty suffix,
    // B and C are spoken as "A, B, C".
    std::erase(spoken, "");
    accessibilityLabel(*this, joined(spoken, ", "));
    accessibilityHint(
        *this,
        item.isEnabled()
            ? ""
            : localized(
                  "inactive assignment",
                  "Accessibility hint for an assignment which is currently inactive because the controller is not connected"));
    // Stores the new state and compares the old one with it, so a change is announced once,
    // however often the row refreshes.
    if (std::exchange(reportedState_, item.state()) != item.state()) {
        QAccessible::State changed;
        changed.selected = true;
        accessibleStateDidChange(*this, changed);
        accessibleValueDidChange(*this);
    }
    update();
}

void MIDILearnRecentItemView::paintEvent(QPaintEvent*) {
    constexpr double radius = MIDILearnRowLearnBorderViewModifier::cornerRadius;
    const bool isSelected = viewModel_->isSelected();
    QPainter painter(this);
    fillRoundedRect(painter, rect(), radius,
                    isSelected ? MIDILearnColors::systemBlue() : Color::secondarySystemFillColor());
    // The usual ring would vanish on the selection and under the learn border.
    if (!isSelected && !viewModel_->isLearningAnyControl())
        drawFocusRing(painter, *this, rect(), radius);
    else if (showsFocusRing(*this))
        strokeRoundedRect(painter, rect().adjusted(2, 2, -2, -2), radius - 2,
                          isSelected ? MIDILearnColors::titleSelected() : Color::accent(), 1.5);
}

// The handled keys return straight from the call into a half, as the row may be gone by then.
// Others, such as Up, Down and Delete, are ignored here so that Qt offers them to the parent,
// where the list deals with them.
void MIDILearnRecentItemView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return orvidControl_->activate();
    case Qt::Key_Left:
        return orvidControl_->select();
    case Qt::Key_Right:
        return deviceControl_->isInspecting() ? deviceControl_->drillIn() : deviceControl_->select();
    default:
        event->ignore();
    }
}

} // namespace zq
