/*
 * Measures and paints the lines of a menu from Qt's description of each item. An item is an entry,
 * a section header or a bare line, and measuring and painting tell these apart and choose the font
 * through the same helpers. The two must stay in step: a column or margin changed in one of them
 * alone leaves text that no longer fits the size reserved for it.
 */
#include "ZQApplication/Platform/Views/MenuDrawing.h"

#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace zq {

namespace {

/// The columns of the check mark and of the submenu's chevron.
constexpr int gutter = 22;

// Qt describes a section header as a separator that has text, so both share this type and only the
// text tells them apart.
bool isHeaderOrLine(const QStyleOptionMenuItem& item) {
    return item.menuItemType == QStyleOptionMenuItem::Separator;
}

bool isLine(const QStyleOptionMenuItem& item) {
    return isHeaderOrLine(item) && item.text.isEmpty();
}

QFont fontOf(const QStyleOptionMenuItem& item, const QWidget& menu) {
    return qFont(isHeaderOrLine(item) ? Font::subheadline().weighted(QFont::DemiBold) : Font::body(), menu);
}

/// Qt appends the shortcut to the title, after a tab.
QString titleOf(const QStyleOptionMenuItem& item) {
    return item.text.section('\t', 0, 0);
}

// "Save\tCtrl+S" gives "Ctrl+S"; without a tab the result is empty.
QString shortcutOf(const QStyleOptionMenuItem& item) {
    return item.text.section('\t', 1);
}

void drawTinted(QPainter& painter, const QIcon& icon, const QRect& rect, const Color& color) {
    QPixmap pixmap = icon.pixmap(rect.size(), painter.device()->devicePixelRatio());
    // An entry without an icon ends here.
    if (pixmap.isNull())
        return;
    // SourceIn keeps the icon's alpha and replaces its colours, so the icon acts as a mask for
    // `color`.
    QPainter tint(&pixmap);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(pixmap.rect(), qColor(color));
    tint.end();
    painter.drawPixmap(rect, pixmap);
}

} // namespace

QSize menuItemSize(const QStyleOptionMenuItem& item, const QWidget& menu) {
    // One pixel of line between two margins: 4 + 1 + 4 = 9 high.
    if (isLine(item))
        return {2 * menuMargin, 2 * menuMargin + 1};
    const QFontMetrics metrics(fontOf(item, menu));
    // The menu adds the width of its widest shortcut.
    const int gutters = shortcutOf(item).isEmpty() ? 2 : 3;
    // With a column of 22, a title 100 wide asks for 144, or for 166 when it has a shortcut.
    return {metrics.size(Qt::TextShowMnemonic, titleOf(item)).width() + gutters * scaled(gutter, menu),
            metrics.height() + 2 * menuMargin};
}

void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& item, const QWidget& menu) {
    const QRect rect = item.rect;
    painter.fillRect(rect, qColor(Color::contentBackground()));
    if (isLine(item)) {
        const QRect line(rect.x() + menuMargin, rect.center().y(), rect.width() - 2 * menuMargin, 1);
        return painter.fillRect(line, qColor(Color::separator()));
    }

    const bool isEnabled = item.state & QStyle::State_Enabled;
    Color color = isEnabled ? Color::primary() : Color::tertiary();
    if (isHeaderOrLine(item)) {
        color = Color::secondary();
    } else if (isEnabled && (item.state & QStyle::State_Selected)) {
        // Only an enabled entry is highlighted; a disabled one keeps its pale text even while
        // selected.
        fillRoundedRect(painter, rect, menuMargin, Color::accent());
        color = Color::onAccent();
    }

    const int column = scaled(gutter, menu);
    // Centres a mark in its column: a side of 11 in a column of 22 starts 5 from the left.
    const auto square = [&](int left, int side) {
        return QRect(left + (column - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
    };
    // Check mark and icon share the first column, so a checked entry does not show its icon.
    if (item.checked)
        drawGlyph(painter, "checkmark", square(rect.x(), column / 2), color);
    else
        drawTinted(painter, item.icon, square(rect.x(), column * 2 / 3), color);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawGlyph(painter, "chevron-right", square(rect.right() - column, column / 2), color);

    const QRect room = rect.adjusted(isHeaderOrLine(item) ? column / 4 : column, 0, -column / 2, 0);
    painter.save();
    painter.setFont(fontOf(item, menu));
    painter.setPen(qColor(color));
    painter.drawText(room, Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, titleOf(item));
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignRight | Qt::TextSingleLine, shortcutOf(item));
    painter.restore();
}

} // namespace zq
