/*
 * Derives fonts, lengths and colours from the application's font and palette, and paints rounded
 * shapes with them. Fonts and scaled lengths pass through one text scale, so they grow together.
 * Colours are resolved against the appearance that the palette has at the moment of the call, so a
 * result that is kept goes stale when the palette changes.
 */
#include "ZQApplication/Platform/Views/Theme.h"

#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/FocusRing.h"

#include <QGuiApplication>
#include <QPainter>

namespace zq {

namespace {

constexpr double standardFontSize = 13;

double textScale(const QWidget& widget) {
    const QFont font = QGuiApplication::font();
    // Qt reports a pixel size of -1 for a font set in points, which is then converted: 12 points
    // at 96 dots per inch are 12 * 96 / 72 = 16 pixels, a scale of about 1.23.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * widget.logicalDpiY() / 72;
    const double scale = pixels / standardFontSize;
    // The limit applies only to growth; an application font below the standard size shrinks the
    // text without regard to it.
    return scale > 1 ? std::min(scale, environment(widget, maximumTextScale)) : scale;
}

} // namespace

int scaled(double base, const QWidget& widget) {
    return saturate<int>(std::round(base * textScale(widget)));
}

QFont qFont(const Font& font, const QWidget& widget) {
    QFont result = QGuiApplication::font();
    // setPixelSize refuses zero, which rounding can give for a tiny application font.
    result.setPixelSize(std::max(1, scaled(font.size, widget)));
    result.setWeight(font.weight);
    return result;
}

Appearance currentAppearance() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128 ? Appearance::dark : Appearance::light;
}

QColor qColor(const Color& color) {
    return QColor::fromRgba(color.resolve(currentAppearance()));
}

QPalette themePalette(Appearance appearance) {
    const auto value = [&](const Color& color) { return QColor::fromRgba(color.resolve(appearance)); };
    QPalette palette(value(Color::named("ButtonPlatter")), value(Color::windowBackground()));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // Without a group, setColor writes all groups, so the disabled colour must come second or
        // it would be overwritten.
        palette.setColor(role, value(Color::primary()));
        palette.setColor(QPalette::Disabled, role, value(Color::tertiary()));
    }
    palette.setColor(QPalette::Base, value(Color::contentBackground()));
    palette.setColor(QPalette::ToolTipBase, value(Color::contentBackground()));
    palette.setColor(QPalette::AlternateBase, value(Color::windowBackground()));
    palette.setColor(QPalette::PlaceholderText, value(Color::secondary()));
    palette.setColor(QPalette::Highlight, value(Color::accent()));
    palette.setColor(QPalette::HighlightedText, value(Color::onAccent()));
    palette.setColor(QPalette::Link, value(Color::accent()));
    return palette;
}

void fillRoundedRect(QPainter& painter, const QRectF& rect, double radius, const Color& color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(qColor(color));
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void strokeRoundedRect(QPainter& painter, const QRectF& rect, double radius, const Color& color, double width) {
    // A pen straddles its path, half its width on either side. For a width of 2 the path moves in
    // by 1 and a radius of 8 becomes 7, so the outer edge of the line keeps the radius asked for.
    const double inset = width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(qColor(color), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

void drawFocusRing(QPainter& painter, const QWidget& widget, const QRectF& rect, double radius) {
    if (showsFocusRing(widget))
        strokeRoundedRect(painter, rect, radius, Color::accent(), 2);
}

} // namespace zq
