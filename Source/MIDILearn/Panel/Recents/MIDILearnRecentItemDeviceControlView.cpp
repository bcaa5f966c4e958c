/*
 * Draws the badge with the assigned MIDI message, and the chevron beside it, and tells clicks on
 * the two apart. Sizes, colours and fonts come from a formatter built afresh from the item and the
 * learn mode. Since the column width depends on the learn mode too, the view observes that model
 * as well and sets its width again in refresh(). chevronRect() decides for painting, clicks and
 * drillIn() alike whether there is a chevron.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentItemDeviceControlView.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/MIDILearn/Engine/RecentItemFormatters.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Glyph.h"

#include <QPainter>

namespace zq {

namespace {

constexpr double badgeToChevron = 14;
constexpr double chevronWidth = 7;
// The room kept free to the right of the badge: 14 + 7 = 21, plus the spacing at the edge.
constexpr double drillInWidth = badgeToChevron + chevronWidth + MIDILearnPanel::deviceControlSpacing;

Color chevronColor(const MIDILearnRecentItemViewModel& item) {
    using namespace MIDILearnColors;
    if (item.isDisabled())
        return item.isSelected() ? drillInDisabledSelected() : drillInDisabledNormal();
    return item.isSelected() ? drillInSelected() : drillInNormal();
}

} // namespace

MIDILearnRecentItemDeviceControlView::MIDILearnRecentItemDeviceControlView(
    std::shared_ptr<MIDILearnRecentItemViewModel> viewModel, std::shared_ptr<MIDILearnController> controller,
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
    std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel)
    : RecentItemHalf(LearningInput::deviceControl, std::move(viewModel), std::move(controller),
                     std::move(navigationStackController)),
      learningStateViewModel_(std::move(learningStateViewModel)) {
    zqAccessibilityIdentifier(*this, "deviceControl");
    if (learningStateViewModel_)
        observe(*learningStateViewModel_);
}

std::string MIDILearnRecentItemDeviceControlView::badgeLabel() const {
    // An existing assignment wins over the learning prompt, so a row that is learned anew keeps
    // showing its old message. Only the first assignment is shown.
    if (!item().assignments().empty())
        return item().assignments().front().label;
    if (isBeingLearned())
        return localized("Move a MIDI\ncontrol", "Label in the MIDI Learn Recents list when learning was started");
    return localized("None", "Label for Device Control when no device control is assigned, yet");
}

QRectF MIDILearnRecentItemDeviceControlView::badgeRect() const {
    const double badgeWidth = MIDILearnRecentItemDeviceControlFormatter{item(), learnModeIsActive()}.badgeWidth();
    const double badgeHeight = isBeingLearned() ? height() : MIDILearnPanel::messageBadgeHeight;
    // While inspecting, the chevron's room is kept free even if the item has no details to show,
    // so badges of equal width line up across rows. Otherwise the badge is centred: 81 wide in a
    // width of 120, it would start at 19.5, which is floored to 19.
    const double x = isInspecting() ? width() - drillInWidth - badgeWidth : (width() - badgeWidth) / 2;
    // On whole pixels, which keeps the outline sharp.
    return {std::floor(x), std::floor((height() - badgeHeight) / 2), badgeWidth, badgeHeight};
}

QRect MIDILearnRecentItemDeviceControlView::chevronRect() const {
    // The click target is wider than the chevron, with the spacing added on both sides.
    constexpr int targetWidth = static_cast<int>(chevronWidth + 2 * MIDILearnPanel::deviceControlSpacing);
    return isInspecting() && item().canShowDetails() ? QRect(width() - targetWidth, 0, targetWidth, height()) : QRect();
}

void MIDILearnRecentItemDeviceControlView::drillIn() {
    if (!chevronRect().isEmpty())
        selectAndOpen();
}

std::string MIDILearnRecentItemDeviceControlView::spokenText() const {
    return localized("MIDI Message") + ", " + replacingAll(badgeLabel(), "\n", " ");
}

void MIDILearnRecentItemDeviceControlView::clickAt(QPoint position) {
    // An empty rectangle contains no point, so without a chevron each click activates the row.
    // Either call comes last, as opening the assignment may destroy the row.
    if (chevronRect().contains(position))
        drillIn();
    else
        activate();
}

void MIDILearnRecentItemDeviceControlView::refresh() {
    RecentItemHalf::refresh();
    setFixedWidth(qRound(MIDILearnRecentItemDeviceControlFormatter{item(), learnModeIsActive()}.columnWidth()));
}

void MIDILearnRecentItemDeviceControlView::paintEvent(QPaintEvent*) {
    const MIDILearnRecentItemDeviceControlFormatter formatter{item(), learnModeIsActive()};
    const QRectF badge = badgeRect();
    const double radius = isBeingLearned() ? 7 : 4;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(blinkingOpacity());
    QPen outline(qColor(formatter.badgeBorderColor()), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Dashes mark a badge without an assignment. Their lengths count in pen widths, here 3 pixels
    // on and 3 off.
    if (item().assignments().empty())
        outline.setDashPattern({3, 3});
    painter.setPen(outline);
    // The inset of half a pixel puts the centre of the 1-pixel pen inside the badge's outer
    // pixels, so the line does not spread over two.
    painter.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    fillRoundedRect(painter, badge, radius, formatter.badgeBackgroundColor());

    // Only the badge pulses; the text and the chevron keep full opacity.
    painter.setOpacity(1);
    painter.setPen(qColor(formatter.textColor()));
    painter.setFont(qFont(formatter.font(), *this));
    QStringList lines = qString(badgeLabel()).split('\n');
    // Each line is shortened by itself, because the prompt carries its own line break.
    for (QString& line : lines)
        line = QFontMetricsF(painter.font()).elidedText(line, Qt::ElideRight, badge.width() - 4);
    painter.drawText(badge, Qt::AlignCenter, lines.join('\n'));

    // The glyph is centred across the target and sits half a pixel above its middle.
    if (const QRectF chevron = chevronRect(); !chevron.isEmpty())
        drawGlyph(painter, "chevron-right", QRectF(chevron.center() - QPointF(7, 7.5), QSizeF(14, 14)),
                  chevronColor(item()));
}

} // namespace zq
