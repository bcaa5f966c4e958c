#pragma once

#include "ZQApplication/Platform/Color.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>

class QPainter;
class QWidget;

namespace zq {

/// A text style. Its size is given for a 13-pixel application font and follows that font.
struct Font {
    int size = 13;
    QFont::Weight weight = QFont::Normal;

    static Font title3() { return {15}; }
    static Font headline() { return {13, QFont::DemiBold}; }
    static Font body() { return {13}; }
    static Font callout() { return {12}; }
    static Font subheadline() { return {11}; }
    static Font footnote() { return {11}; }
    static Font caption() { return {10}; }
    static Font caption2() { return {10}; }

    Font weighted(QFont::Weight newWeight) const { return {size, newWeight}; }

    bool operator==(const Font&) const = default;
};

/// How far text inside a widget may grow with the application font. Limit it where the room is fixed.
struct MaximumTextScaleKey {
    static double defaultValue() { return 4; }
};
inline constexpr MaximumTextScaleKey maximumTextScale;

/// A length that grows with the text: `base` pixels at the standard font size.
int scaled(double base, const QWidget& widget);
QFont qFont(const Font& font, const QWidget& widget);

/// Dark when the application's palette is.
Appearance currentAppearance();
QColor qColor(const Color& color);

/// A palette of the library's own colours, for a host that has none.
QPalette themePalette(Appearance appearance);

/// How much of its colour a disabled control keeps.
inline constexpr double disabledOpacity = 0.45;

void fillRoundedRect(QPainter& painter, const QRectF& rect, double radius, const Color& color);
/// The line lies inside `rect`.
void strokeRoundedRect(QPainter& painter, const QRectF& rect, double radius, const Color& color, double width = 1);
/// Draws the ring inside `rect` while `widget` has the focus and the keyboard is in use (see `isUsingKeyboard`).
void drawFocusRing(QPainter& painter, const QWidget& widget, const QRectF& rect, double radius);

} // namespace zq
