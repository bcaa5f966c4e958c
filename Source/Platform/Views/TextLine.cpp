/*
 * Keeps one line of text measured and prepared between paints, so that drawing does fresh work on
 * the text only when it has to be shortened.
 */
#include "ZQApplication/Platform/Views/TextLine.h"

#include "ZQApplication/Platform/Views/Strings.h"

#include <QPainter>
#include <QtMath>

namespace zq {

TextLine::TextLine() {
    layout_.setTextFormat(Qt::PlainText);
}

bool TextLine::set(const std::string& text, const QFont& font, const QColor& color) {
    const bool colorChanged = std::exchange(color_, color) != color;
    // The height is zero until the first call, so even an empty text in the default font is
    // measured once.
    if (text == text_ && font == font_ && size_.height() > 0)
        return colorChanged;
    text_ = text;
    font_ = font;
    layout_.setText(qString(text).replace('\n', ' '));
    layout_.prepare({}, font);
    size_ = {text.empty() ? 0 : qCeil(layout_.size().width()), QFontMetrics(font).height()};
    return true;
}

void TextLine::draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment) const {
    if (text_.empty() || rect.width() <= 0)
        return;
    painter.setFont(font_);
    painter.setPen(color_);
    const int top = rect.y() + (rect.height() - height()) / 2;
    const int slack = rect.width() - width();
    if (slack < 0) {
        const QFontMetrics metrics(font_);
        // drawText takes the baseline, whereas drawStaticText takes the top left corner, hence the
        // ascent here.
        painter.drawText(rect.x(), top + metrics.ascent(),
                         metrics.elidedText(layout_.text(), Qt::ElideRight, rect.width()));
        return;
    }
    // With 100 pixels for a text of 60, the slack is 40: the indent is 40 at the right, 20 when
    // centred and 0 at the left.
    const int indent = alignment & Qt::AlignRight ? slack : alignment & Qt::AlignHCenter ? slack / 2 : 0;
    painter.drawStaticText(rect.x() + indent, top, layout_);
}

} // namespace zq
