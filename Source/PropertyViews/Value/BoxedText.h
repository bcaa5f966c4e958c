#pragma once

#include "ZQApplication/Controls/BoxSize.h"
#include "ZQApplication/Platform/Views/TextLine.h"

#include <array>
#include <vector>

class QWidget;

namespace zq {

/// A set of corners, as bits.
struct RoundedCorner {
    int rawValue = 0;

    static const RoundedCorner topLeading, topTrailing, bottomLeading, bottomTrailing;
    /// A list of the four single corners.
    static std::vector<RoundedCorner> all();

    RoundedCorner operator|(RoundedCorner other) const { return {rawValue | other.rawValue}; }
    bool contains(RoundedCorner other) const { return (rawValue & other.rawValue) == other.rawValue; }
    bool operator==(const RoundedCorner&) const = default;
};

inline constexpr RoundedCorner RoundedCorner::topLeading{1}, RoundedCorner::topTrailing{2},
    RoundedCorner::bottomLeading{4}, RoundedCorner::bottomTrailing{8};

struct BoxedTextContent {
    std::string value;
    std::string unit;
    bool showsMixedValue = false;
    std::string accessibilityValue;

    bool operator==(const BoxedTextContent&) const = default;
};

/// Paints a value with its unit, or the mixed mark. Where room is short the unit is cut, and then left out.
class TextOrMixedValueView {
public:
    void paint(QPainter& painter, const QWidget& owner, const QRect& rect, const BoxedTextContent& content,
               const QFont& font, Qt::Alignment alignment);

private:
    TextLine value_;
    TextLine unit_;
};

/// The rounded field that shows a value. It is no widget, so that a row can paint it as a part of itself; its size
/// does not depend on its text.
class BoxedText {
public:
    /// `width` is that of the content at the standard text size. Only a single corner in the list rounds anything.
    BoxedText(QWidget& owner, double width, Qt::Alignment alignment = Qt::AlignRight,
              const std::vector<RoundedCorner>& corners = RoundedCorner::all());

    /// Call it from the owner's refresh: it also reads the font. Answers whether the box must be repainted.
    bool set(BoxedTextContent content);

    const BoxedTextContent& content() const { return content_; }
    /// "multiple values" while the mark is shown.
    std::string accessibilityValue() const;
    /// Top leading, top trailing, bottom leading, bottom trailing.
    const std::array<int, 4>& cornerRadii() const { return cornerRadii_; }
    QSize size() const { return size_; }

    /// An active box is being dragged or has its popover open.
    void paint(QPainter& painter, const QRect& rect, bool isActive = false);

private:
    void paintPlate(QPainter& painter, const QRectF& rect) const;

    QWidget& owner_;
    double width_;
    Qt::Alignment alignment_;
    std::array<int, 4> cornerRadii_{};
    BoxedTextContent content_;
    QFont font_;
    QSize size_{0, 0};
    TextOrMixedValueView text_;
};

} // namespace zq
