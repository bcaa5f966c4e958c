/*
 * Draws Qt's menus, buttons, check boxes, radio buttons, combo boxes and scroll bars flat, by
 * overriding the parts of Fusion that differ and passing the rest on. Qt asks the style for hints,
 * metrics, sizes and sub-rectangles before it asks for the drawing, and both sides use the same
 * constants and helpers, so what is laid out or clicked matches what is painted. One shared
 * instance serves the widgets that are styled singly.
 */
#include "ZQApplication/Platform/Views/ControlStyle.h"

#include "ZQApplication/Platform/Views/ControlPlatter.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/MenuDrawing.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>

namespace zq {

namespace {

constexpr double cornerRadius = 7;
// Heights, insets and columns are given at scale 1 and go through `scaled` where they are used;
// the scroll bar's two lengths below are used as they are.
constexpr int controlHeight = 26;
constexpr int textInset = 10;
constexpr int chevronColumn = 22;
constexpr int scrollBarExtent = 10;
constexpr int shortestThumb = 24;

bool isEnabled(const QStyleOption& option) {
    return option.state & QStyle::State_Enabled;
}

bool isDefaultButton(const QStyleOption& option) {
    // The cast gives null for an option of another kind, which then counts as not default. A
    // disabled default button is drawn as an ordinary one, and the plate, ring and label all ask
    // here so that they agree.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && (button->features & QStyleOptionButton::DefaultButton) && isEnabled(option);
}

/// A ring in the accent colour would not show on a control that is filled with it.
void drawRing(QPainter& painter, const QStyleOption& option, double radius, bool isOnAccent = false) {
    // Both flags are needed: a control that got its focus from a click shows no ring until the
    // keyboard is used to move focus.
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
        strokeRoundedRect(painter, option.rect, radius, isOnAccent ? Color::primary() : Color::accent(), 2);
}

void drawButtonPlate(QPainter& painter, const QStyleOption& option) {
    if (isDefaultButton(option)) {
        fillRoundedRect(painter, option.rect, cornerRadius, Color::accent());
    } else {
        const double opacity = isEnabled(option) ? 1 : disabledOpacity;
        fillRoundedRect(painter, option.rect, cornerRadius, Color::named("buttonFace").opacity(opacity));
        strokeRoundedRect(painter, option.rect, cornerRadius, Color::separator());
    }
    // Pressed and checked are a veil over whichever plate was drawn, so this has to follow the
    // fills and precede the ring.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        fillRoundedRect(painter, option.rect, cornerRadius, Color::primary().opacity(0.15));
    drawRing(painter, option, cornerRadius, isDefaultButton(option));
}

void drawCheckBox(QPainter& painter, const QStyleOption& option) {
    // An indicator 15 wide gets corners of 3.75, so the shape keeps its proportions when scaled.
    const double radius = option.rect.width() / 4.0;
    const bool isOn = option.state & QStyle::State_On;
    const double opacity = isEnabled(option) ? 1 : disabledOpacity;
    if (isOn) {
        fillRoundedRect(painter, option.rect, radius, Color::accent().opacity(opacity));
        drawGlyph(painter, "checkmark", option.rect.adjusted(2, 2, -2, -2), Color::onAccent());
    } else {
        strokeRoundedRect(painter, option.rect, radius, Color::tertiary().opacity(opacity));
    }
    drawRing(painter, option, radius, isOn);
}

void drawRadioButton(QPainter& painter, const QStyleOption& option) {
    const double radius = option.rect.width() / 2.0;
    const bool isOn = option.state & QStyle::State_On;
    const Color color = isOn ? Color::accent() : Color::tertiary();
    // There is no separate dot: the chosen state is the same outline made thicker. At 15 wide the
    // radius is 7.5 and the stroke 4.5 instead of 1.
    strokeRoundedRect(painter, option.rect, radius, color.opacity(isEnabled(option) ? 1 : disabledOpacity),
                      isOn ? radius * 0.6 : 1);
    drawRing(painter, option, radius, isOn);
}

void drawComboBox(QPainter& painter, const QStyleOption& option, const QWidget& widget) {
    // A disabled combo box has no plate at all, only its text and a fainter chevron.
    if (isEnabled(option))
        fillRoundedRect(painter, option.rect, cornerRadius, environment(widget, controlPlatter));
    const int column = scaled(chevronColumn, widget);
    // The chevron takes half the column and sits in its middle: with a column of 22 it is 11
    // square, centred 11 from the right edge.
    QRectF chevron(0, 0, column / 2.0, column / 2.0);
    chevron.moveCenter({option.rect.right() - column / 2.0, QRectF(option.rect).center().y()});
    drawGlyph(painter, "up-down-chevron", chevron, isEnabled(option) ? Color::secondary() : Color::tertiary());
    drawRing(painter, option, cornerRadius);
}

/// A scroll bar has no arrows: its thumb travels the whole length.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part) {
    const bool isVertical = bar.orientation == Qt::Vertical;
    const int length = isVertical ? bar.rect.height() : bar.rect.width();
    // The visible share of the content. The 0.0 turns the sum into floating point before it can
    // overflow an int, and the lower bound of 1 avoids a division by zero. With a range of 0 to
    // 300 and a page of 100 it is 100 / 400, so a bar 200 long gets a thumb of 50.
    const double shown = bar.pageStep / std::max(1.0, 0.0 + bar.maximum - bar.minimum + bar.pageStep);
    // The outer minimum keeps the thumb within a bar shorter than `shortestThumb`, so that `length
    // - thumb` is never negative.
    const int thumb = std::min(length, std::max(shortestThumb, qRound(length * shown)));
    // The thumb can travel only the length it does not cover itself. In the example above that is
    // 150, so position 150 of 300 puts its start at 75.
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb, bar.upsideDown);
    const auto span = [&](int from, int size) {
        return isVertical ? QRect(0, from, bar.rect.width(), size) : QRect(from, 0, size, bar.rect.height());
    };
    // The two page areas and the thumb fill the groove without gap or overlap: 0 to 75, 75 to 125
    // and 125 to 200 in the example. The arrows get an empty rectangle, so there is nothing of
    // them to hit.
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarSlider:
        return span(start, thumb);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + thumb, length - start - thumb);
    default:
        return {};
    }
}

/// Draws the thumb alone, and nothing while there is nothing to scroll.
void drawScrollBar(QPainter& painter, const QStyleOptionSlider& bar) {
    if (bar.minimum == bar.maximum || !isEnabled(bar))
        return;
    const bool isActive = bar.state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    const double thickness = isActive ? 6 : 4;
    const QRectF room = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    // The thumb is drawn 4 shorter than the area that takes the mouse, which leaves 2 free at each
    // end. Centring it there also suits a bar wider than `scrollBarExtent`, as in
    // `MarginScrollBar`.
    QRectF thumb = bar.orientation == Qt::Vertical ? QRectF(0, 0, thickness, room.height() - 4)
                                                   : QRectF(0, 0, room.width() - 4, thickness);
    thumb.moveCenter(room.center());
    fillRoundedRect(painter, thumb, thickness / 2, isActive ? Color::secondary() : Color::tertiary());
}

class ControlStyle final : public QProxyStyle {
public:
    ControlStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
        // Section titles show as text, and a menu taller than the screen scrolls instead of
        // breaking into columns.
        case SH_Menu_SupportsSections:
        case SH_Menu_Scrollable:
            return 1;
        // Disabled entries cannot be highlighted, disabled text has no etched shadow, and a right
        // click on a scroll bar opens no menu.
        case SH_Menu_AllowActiveAndDisabled:
        case SH_EtchDisabledText:
        case SH_ScrollBar_ContextMenu:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return menuMargin;
        case PM_ScrollBarExtent:
            return scrollBarExtent;
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // Qt may ask without a widget, and then there is no scale to apply.
            return widget ? scaled(15, *widget) : 15;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (widget && type == CT_MenuItem && item)
            return menuItemSize(*item, *widget);
        if (!widget || (type != CT_PushButton && type != CT_ComboBox))
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // At scale 1 a combo box adds 2 * 10 + 22 = 42 and a button 2 * 10 + 8 = 28. A text 100
        // wide thus makes a button of 128, while one 30 wide would make 58 and is raised to the
        // minimum of 72.
        const int margins = scaled(2 * textInset + (type == CT_ComboBox ? chevronColumn : 8), *widget);
        return QSize(size.width() + margins, size.height() + 4)
            .expandedTo({scaled(72, *widget), scaled(controlHeight, *widget)});
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        // QScrollBar finds the part under the mouse through this call, and the painting uses the
        // same function, so a press on the drawn thumb hits the slider.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
            return scrollBarPart(*bar, part);
        // Leaves out the chevron's column, so that text never runs under it. The combo box of 142
        // that fits a text of 100 has a field of 110.
        if (widget && control == CC_ComboBox && part == SC_ComboBoxEditField)
            return option->rect.adjusted(scaled(textInset, *widget), 0, -scaled(chevronColumn, *widget), 0);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        switch (element) {
        case PE_PanelMenu:
            // The border is what remains of the first fill once the second has covered all but one
            // pixel on each side. That is why `PE_FrameMenu` draws nothing.
            painter->fillRect(option->rect, qColor(Color::tertiary()));
            return painter->fillRect(option->rect.adjusted(1, 1, -1, -1), qColor(Color::contentBackground()));
        case PE_PanelButtonCommand:
            return drawButtonPlate(*painter, *option);
        case PE_IndicatorCheckBox:
            return drawCheckBox(*painter, *option);
        case PE_IndicatorRadioButton:
            return drawRadioButton(*painter, *option);
        case PE_FrameMenu:
            return;
        case PE_FrameFocusRect:
            // Buttons draw a ring of their own.
            if (widget && widget->inherits("QAbstractButton"))
                return;
            [[fallthrough]];
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && widget) {
            drawMenuItem(*painter, *item, *widget);
        } else if (element == CE_PushButtonLabel && isDefaultButton(*option)) {
            // The option is const, so the colour is changed in a copy. `isDefaultButton` has
            // already shown that the cast succeeds. The plate is filled with the accent colour
            // here, and the label needs the colour meant for it.
            QStyleOptionButton label = *qstyleoption_cast<const QStyleOptionButton*>(option);
            label.palette.setColor(QPalette::ButtonText, qColor(Color::onAccent()));
            QProxyStyle::drawControl(element, &label, painter, widget);
        } else if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
                   element == CE_ComboBoxLabel && box && widget) {
            // A menu that has been given less room than its longest entry ends its text in an ellipsis.
            QStyleOptionComboBox label = *box;
            const QRect field = subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget);
            label.currentText = box->fontMetrics.elidedText(box->currentText, Qt::ElideRight, field.width() - 2);
            QProxyStyle::drawControl(element, &label, painter, widget);
        } else if (element != CE_MenuEmptyArea) {
            // `CE_MenuEmptyArea` is left undrawn, so that the background from `PE_PanelMenu` stays
            // as it is.
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
            drawScrollBar(*painter, *bar);
        else if (widget && control == CC_ComboBox)
            drawComboBox(*painter, *option, *widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A raised tool button has no plate of its own to carry the ring, and the focus rectangle is left out.
        if (control == CC_ToolButton)
            drawRing(*painter, *option, cornerRadius - 2);
    }
};

// A scroll area reserves the width of its bar's size hint, so this hint is what sets the margin.
// The thumb keeps its usual thickness in the middle of it.
class MarginScrollBar final : public QScrollBar {
public:
    explicit MarginScrollBar(int margin) : margin_(margin) {}

    QSize sizeHint() const override { return {margin_, shortestThumb}; }

private:
    int margin_;
};

} // namespace

QStyle* makeControlStyle() {
    return new ControlStyle;
}

void applyControlStyle(QWidget& widget) {
    // Setting a style on a widget does not pass ownership, so the application owns the shared one.
    // The pointer clears itself when the application is destroyed, and a later call then makes a
    // new style.
    static QPointer<QStyle> style;
    if (!style) {
        style = makeControlStyle();
        style->setParent(qApp);
    }
    widget.setStyle(style);
    // The list of a combo box opens in a window of its own, and a style set on a widget does not
    // reach its children, so that window is given it separately.
    if (const auto* comboBox = qobject_cast<QComboBox*>(&widget))
        comboBox->view()->window()->setStyle(style);
}

void placeScrollBarInMargin(QAbstractScrollArea& area, int width) {
    // The area takes ownership of the new bar and deletes the one it had, so the bar must be
    // replaced before it is styled below.
    area.setVerticalScrollBar(new MarginScrollBar(width));
    // An always present bar keeps its width reserved. With nothing to scroll, `drawScrollBar`
    // paints nothing and the margin looks empty.
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    applyControlStyle(*area.verticalScrollBar());
}

} // namespace zq
