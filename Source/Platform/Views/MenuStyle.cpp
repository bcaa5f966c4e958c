/*
 * Gives menus of choices their own look through a proxy style that measures and paints the items,
 * the panel and its border. Whatever it does not handle goes on to the base style. Sizes and
 * painting share the same margin, column and fonts, so they have to change together. One style
 * object serves the menus it is applied to and belongs to the application.
 */
#include "Platform/Views/MenuStyle.h"

#include "Platform/Views/Glyph.h"
#include "Platform/Views/Theme.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace zq {

namespace {

// Also the corner radius of the highlight and the space around a separator line.
constexpr int margin = 4;
/// The columns of the check mark and of the submenu's chevron.
constexpr int gutter = 22;

const Font headerFont = Font::subheadline().weighted(QFont::DemiBold);

class ChoiceMenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        // Without sections Qt would show headers as plain separators, and without scrolling a long
        // menu would spread into several columns.
        if (hint == SH_Menu_SupportsSections || hint == SH_Menu_Scrollable)
            return 1;
        // Zero keeps disabled entries from becoming the active one.
        return hint == SH_Menu_AllowActiveAndDisabled ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_MenuHMargin || metric == PM_MenuVMargin ? margin
                                                                    : QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Fonts and scaling are taken from the widget, so without one the base style has to
        // answer.
        if (type != CT_MenuItem || !item || !widget)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // Gives 8 by 9, of which drawItem's margins of 4 leave a line one pixel high.
        if (isLine(*item))
            return {2 * margin, 2 * margin + 1};
        const QFontMetrics metrics(fontOf(*item, *widget));
        // One column before the text for the check mark and one after it for the chevron: a text
        // 100 wide asks for 144 at a column of 22.
        return {metrics.size(Qt::TextShowMnemonic, item->text).width() + 2 * scaled(gutter, *widget),
                metrics.height() + 2 * margin};
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelMenu) {
            // The second fill is one pixel smaller on each side, so the first remains visible as
            // the border.
            painter->fillRect(option->rect, qColor(Color::tertiary()));
            painter->fillRect(option->rect.adjusted(1, 1, -1, -1), qColor(Color::contentBackground()));
        } else if (element != PE_FrameMenu) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // The empty area is left unpainted too, which lets the panel's background show.
        if (element == CE_MenuItem && item && widget)
            drawItem(*painter, *item, *widget);
        else if (element != CE_MenuEmptyArea)
            QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static bool isHeaderOrLine(const QStyleOptionMenuItem& item) {
        return item.menuItemType == QStyleOptionMenuItem::Separator;
    }
    static bool isLine(const QStyleOptionMenuItem& item) { return isHeaderOrLine(item) && item.text.isEmpty(); }
    static QFont fontOf(const QStyleOptionMenuItem& item, const QWidget& menu) {
        return qFont(isHeaderOrLine(item) ? headerFont : Font::body(), menu);
    }

    static void drawItem(QPainter& painter, const QStyleOptionMenuItem& item, const QWidget& menu) {
        const QRect rect = item.rect;
        if (isLine(item))
            return painter.fillRect(rect.adjusted(margin, margin, -margin, -margin), qColor(Color::separator()));

        Color color = item.state & State_Enabled ? Color::primary() : Color::tertiary();
        if (isHeaderOrLine(item)) {
            // Headers take this colour whether or not they are enabled, and are never highlighted.
            color = Color::secondary();
        } else if ((item.state & State_Selected) && (item.state & State_Enabled)) {
            fillRoundedRect(painter, rect, margin, Color::accent());
            color = Color::onAccent();
        }
        const int column = scaled(gutter, menu);
        const auto drawMark = [&](const char* glyph, int left) {
            const int side = column / 2;
            // At a column of 22 the side is 11 and the mark starts 5 into the column, which
            // centres it.
            drawGlyph(painter, glyph, QRect(left + side / 2, rect.y() + (rect.height() - side) / 2, side, side), color);
        };
        if (item.checked)
            drawMark("checkmark", rect.x());
        if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
            drawMark("chevron-right", rect.right() - column);
        painter.setFont(fontOf(item, menu));
        painter.setPen(qColor(color));
        // Entries start after the check mark's column, headers after a quarter of it: 22 against
        // 5.
        painter.drawText(rect.adjusted(isHeaderOrLine(item) ? column / 4 : column, 0, 0, 0),
                         Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextSingleLine, item.text);
    }
};

} // namespace

void applyChoiceMenuStyle(QMenu& menu) {
    // The style dies with the application that owns it, and the pointer then turns null, so a
    // later application gets a new one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new ChoiceMenuStyle;
        style->setParent(qApp);
    }
    // A widget does not take ownership of its style, so closing a menu leaves the shared one
    // intact.
    menu.setStyle(style);
}

} // namespace zq
