#pragma once

#include <QColor>
#include <QFont>
#include <QStaticText>

#include <string>

class QPainter;

namespace zq {

/// One line of plain text for a widget that paints itself. It is laid out only when its text or font changes.
class TextLine {
public:
    TextLine();

    /// Answers whether it now looks different.
    bool set(const std::string& text, const QFont& font, const QColor& color);

    const std::string& text() const { return text_; }
    const QFont& font() const { return font_; }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QSize size() const { return size_; }

    /// Centred vertically; it ends in an ellipsis where `rect` is too narrow.
    void draw(QPainter& painter, const QRect& rect, Qt::Alignment alignment = Qt::AlignLeft) const;

private:
    std::string text_;
    QFont font_;
    QColor color_;
    QStaticText layout_;
    QSize size_{0, 0};
};

} // namespace zq
