/*
 * Measures and paints the text itself and leaves QLabel to store it. Measuring and painting must
 * use the same font, and wrapped text the same tied last word, or the label would get the wrong
 * room.
 */
#include "ZQApplication/Platform/Views/Label.h"

#include "ZQApplication/Platform/Views/Strings.h"

#include <QPainter>
#include <QtMath>

namespace zq {

namespace {

/// Ties a very short last word to the one before it, so that it never stands alone on the last line.
QString withoutWidow(QString text) {
    constexpr int longestWidow = 3;
    // In "Save file as" the last space is at 9 of 12 characters, which leaves a word of 2, so
    // "file as" stays together. A single word has no space and gives -1.
    if (const auto space = text.lastIndexOf(' '); space > 0 && text.size() - space - 1 <= longestWidow)
        text[space] = QChar::Nbsp;
    return text;
}

} // namespace

Label::Label(const std::string& text, LabelStyle style) : style_(std::move(style)) {
    setTextFormat(Qt::PlainText);
    setWordWrap(style_.wraps);
    setText(text);
}

void Label::setText(const std::string& text) {
    QLabel::setText(qString(text));
}

void Label::setLabelStyle(LabelStyle style) {
    if (style == style_)
        return;
    style_ = std::move(style);
    setWordWrap(style_.wraps);
    updateGeometry();
    update();
}

QSize Label::sizeHint() const {
    const QFontMetricsF metrics(qFont(style_.font, *this));
    const QSizeF size =
        text().contains('\n') ? metrics.size(0, text()) : QSizeF(metrics.horizontalAdvance(text()), metrics.height());
    // Rounded up, as a fraction of a pixel too little could cut the text short.
    return QSize(qCeil(size.width()), qCeil(size.height())).grownBy(contentsMargins());
}

// Short text keeps its full width as the minimum; longer text may be squeezed down to the scaled
// 24, where it wraps or is elided.
QSize Label::minimumSizeHint() const {
    return sizeHint().boundedTo({scaled(24, *this), QWIDGETSIZE_MAX});
}

int Label::heightForWidth(int width) const {
    // A negative height tells Qt that the height does not depend on the width.
    if (!style_.wraps)
        return -1;
    const QMargins margins = contentsMargins();
    const QRectF room(0, 0, width - margins.left() - margins.right(), QWIDGETSIZE_MAX);
    const QRectF needed =
        QFontMetricsF(qFont(style_.font, *this)).boundingRect(room, Qt::TextWordWrap, withoutWidow(text()));
    return qCeil(needed.height()) + margins.top() + margins.bottom();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(qFont(style_.font, *this));
    painter.setPen(qColor(style_.color.opacity(isEnabled() ? 1 : disabledOpacity)));

    const QRect room = contentsRect();
    if (style_.wraps) {
        painter.drawText(room, static_cast<int>(style_.alignment | Qt::TextWordWrap), withoutWidow(text()));
        return;
    }
    const QFontMetricsF metrics(painter.font());
    QStringList lines = text().split('\n');
    // Each line is elided by itself, so that a long one does not swallow those after it. The extra
    // pixel leaves slack for rounding.
    for (QString& line : lines)
        line = metrics.elidedText(line, style_.elision, room.width() + 1);
    painter.drawText(room, static_cast<int>(style_.alignment), lines.join('\n'));
}

} // namespace zq
