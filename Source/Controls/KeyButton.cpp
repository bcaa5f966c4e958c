/*
 * Paints a key from its options and hands its clicks to a single action. Colours are worked out
 * from the button's state at each paint, so a change of state needs a repaint and nothing more.
 */
#include "ZQApplication/Controls/KeyButton.h"

#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QPainter>

namespace zq {

KeyButton::KeyButton(const std::string& label, std::function<void()> action, KeyButtonOptions options)
    : options_(std::move(options)) {
    setText(qString(label));
    setFocusPolicy(Qt::TabFocus);
    // Has Qt repaint when the pointer enters or leaves; the hover tint below would otherwise go
    // stale.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, std::move(action));
}

QSize KeyButton::sizeHint() const {
    return {scaled(options_.size.width(), *this), scaled(options_.size.height(), *this)};
}

void KeyButton::paintEvent(QPaintEvent*) {
    constexpr int radius = 6;
    // Fades the label or glyph only; the plate of a disabled key stays solid.
    const double opacity = isEnabled() ? 1 : disabledOpacity;
    const Color plate = isChecked() ? Color::accent() : options_.color;
    const Color ink = isChecked() ? Color::onAccent() : options_.textColor;

    QPainter painter(this);
    fillRoundedRect(painter, rect(), radius, plate);
    // The tint is made from the ink, so it stands out on the accent plate as well as on the plain
    // one.
    if (isEnabled() && (isDown() || underMouse()))
        fillRoundedRect(painter, rect(), radius, ink.opacity(isDown() ? 0.22 : 0.08));

    if (options_.glyph.empty()) {
        painter.setFont(qFont(options_.font, *this));
        painter.setPen(qColor(ink.opacity(opacity)));
        painter.drawText(rect().adjusted(0, 4, 0, -4), static_cast<int>(options_.alignment | Qt::TextDontClip), text());
    } else {
        // Slightly larger than the font size and centred: a side of 20 in a width of 48 starts at
        // 14.
        const int side = scaled(options_.font.size + 1, *this);
        drawGlyph(painter, options_.glyph, QRect((width() - side) / 2, (height() - side) / 2, side, side),
                  ink.opacity(opacity));
    }

    // An accent ring would vanish on an accent plate.
    if (plate == Color::accent() && showsFocusRing(*this))
        strokeRoundedRect(painter, rect().adjusted(2, 2, -2, -2), radius - 2, ink, 2);
    drawFocusRing(painter, *this, rect(), radius);
}

} // namespace zq
