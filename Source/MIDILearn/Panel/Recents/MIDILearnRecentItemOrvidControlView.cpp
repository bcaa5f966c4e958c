/*
 * Draws the left part of a recents row: a glyph, and next to it either a learning prompt or the
 * control's name. prompt() makes that choice for both the painted label and the spoken text, so
 * the two agree. The label is fitted to the frame on each paint, and nothing about the fit is
 * stored. While the row is being learned, a pulsing background lies behind both.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentItemOrvidControlView.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanel.h"
#include "ZQApplication/MIDILearn/Engine/RecentItemFormatters.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Glyph.h"

#include <QPainter>
#include <QTextLayout>

namespace zq {

namespace {

using Item = MIDILearnRecentItemViewModel;

constexpr double spacing = 4;
constexpr double glyphSize = 21.5;
// Lets a 15-pixel font shrink to 13, and a 12-pixel one to 10, as 10.4 is rounded.
constexpr double minimumLabelScale = 13.0 / 15;
constexpr double labelLineSpacing = -2;

std::optional<std::string> prompt(const Item& item) {
    // A row that already has a control keeps showing its name, even while a new one is being
    // learned.
    if (!item.isLearningOrvidControl() || item.hasOrvidControl())
        return std::nullopt;
    return localized("Move a Orvid Pro control", "Label in the MIDI Learn Recents list when learning was started");
}

/// The line that fits `width` and, unless that is all, the rest of the text.
QStringList brokenOnce(const QString& text, const QFont& font, double width) {
    // Breaks between words where it can, and inside a word that is too long for the line by
    // itself.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    const int length = line.textLength();
    layout.endLayout();
    // The result has one or two entries and is not empty even for an empty text. The second entry
    // may still be wider than `width`; the caller deals with that.
    return length < text.size() ? QStringList{text.left(length).trimmed(), text.mid(length)} : QStringList{text};
}

void MIDILearnRecentItemOrvidControlIconView(QPainter& painter, const QRectF& frame, const Item& item) {
    const MIDILearnRecentItemOrvidControlFormatter formatter{item};
    QRectF square(0, 0, glyphSize, glyphSize);
    square.moveCenter(frame.center());
    // The regular state uses the plain glyph, and each other state its filled variant.
    drawGlyph(painter, formatter.glyphImage() + (item.state() == Item::State::regular ? "" : ".fill"), square,
              formatter.glyphColor());
}

/// A long name takes a second line, then shrinks, and only then loses its middle.
void MIDILearnRecentItemOrvidControlLabelView(QPainter& painter, const QRectF& frame, const Item& item,
                                              const QWidget& view) {
    QFont font;
    QStringList lines;
    if (const auto text = prompt(item)) {
        painter.setPen(qColor(MIDILearnColors::learningBadgeText()));
        font = qFont(Font::caption2(), view);
        lines = {qString(*text)};
    } else {
        painter.setPen(qColor(MIDILearnRecentItemOrvidControlFormatter{item}.labelColor()));
        font = qFont(Font::subheadline(), view);
        // Collapses line breaks and runs of spaces, so that only the width decides where the name
        // is broken.
        const QString name = qString(item.mainLabel()).simplified();
        const int smallest = qRound(font.pixelSize() * minimumLabelScale);
        lines = brokenOnce(name, font, frame.width());
        // Testing the last line is enough, since an earlier one was broken to fit. The name is
        // broken again after each step, because a smaller font moves more of it to the first line.
        while (QFontMetricsF(font).horizontalAdvance(lines.last()) > frame.width() && font.pixelSize() > smallest) {
            font.setPixelSize(font.pixelSize() - 1);
            lines = brokenOnce(name, font, frame.width());
        }
    }

    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double pitch = metrics.height() + labelLineSpacing;
    // Moves the first line up by half a pitch for each further line, which centres the block. With
    // two lines and a pitch of 16, they sit 8 above and 8 below the middle.
    QRectF line = frame.translated(0, -pitch * static_cast<double>(lines.size() - 1) / 2);
    for (const QString& text : std::as_const(lines)) {
        // The extra pixel lets a text that just fits be drawn whole despite rounding.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideMiddle, frame.width() + 1));
        line.translate(0, pitch);
    }
}

} // namespace

MIDILearnRecentItemOrvidControlView::MIDILearnRecentItemOrvidControlView(
    std::shared_ptr<Item> viewModel, std::shared_ptr<MIDILearnController> controller,
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController)
    : RecentItemHalf(LearningInput::orvidControl, std::move(viewModel), std::move(controller),
                     std::move(navigationStackController)) {
    zqAccessibilityIdentifier(*this, "orvidControl");
}

std::string MIDILearnRecentItemOrvidControlView::spokenText() const {
    // The prompt comes first, then the name with its prefix. An item with neither gives an empty
    // text, not a bare prefix.
    return prompt(item()).value_or(item().mainLabel().empty() ? ""
                                                              : localized("Orvid control") + ", " + item().mainLabel());
}

void MIDILearnRecentItemOrvidControlView::refresh() {
    RecentItemHalf::refresh();
    // The parameter carries the current name, so it is set again at each refresh.
    zqIdentifierAdditionalParameters(*this, {{"paramName", item().mainLabel()}});
}

void MIDILearnRecentItemOrvidControlView::paintEvent(QPaintEvent*) {
    using MIDILearnPanel::orvidGlyphWidth;
    QPainter painter(this);
    // The pulse goes into the background colour, not the painter, so the glyph and the label stay
    // at full opacity.
    if (isBeingLearned())
        fillRoundedRect(painter, rect(), 7, MIDILearnColors::learningBadgeBG().opacity(blinkingOpacity()));
    MIDILearnRecentItemOrvidControlIconView(painter, QRectF(0, 0, orvidGlyphWidth, height()), item());
    MIDILearnRecentItemOrvidControlLabelView(
        painter, QRectF(rect()).adjusted(orvidGlyphWidth + spacing, 0, -spacing, 0), item(), *this);
}

} // namespace zq
