/*
 * Draws one selectable tile and turns a click or a screen reader's action into a request to select
 * it. Content and the action to run arrive together through `setContent`, which repaints and
 * reports a changed selection just when the content differs. Selecting does not alter the content
 * here: it runs the stored action, and the new look comes with a later `setContent`.
 */
#include "ExampleHost/Windows/Tiles/Tile.h"

#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace zq::example {

namespace {

constexpr double cornerRadius = 5;
constexpr int padding = 6;

} // namespace

SelectionMode selectionMode(Qt::KeyboardModifiers modifiers) {
    return modifiers & (Qt::ControlModifier | Qt::ShiftModifier) ? SelectionMode::toggle : SelectionMode::replace;
}

Tile::Tile(QWidget& canvas) : QWidget(&canvas) {
    setFocusPolicy(Qt::ClickFocus);
}

void Tile::setContent(TileContent content, Select select) {
    // Stored before the comparison, because functions cannot be compared: equal content may still
    // come with a new action.
    select_ = std::move(select);
    if (content == content_)
        return;
    const bool wasSelected = std::exchange(content_, std::move(content)).isSelected;
    zqAccessibilityIdentifier(*this, content_.title);
    accessibilityLabel(*this, content_.title);
    accessibilityHint(*this, content_.description);
    if (wasSelected != content_.isSelected) {
        QAccessible::State changed;
        // This flag says which state changed, in either direction. The new value itself comes from
        // `addAccessibleState`.
        changed.selected = true;
        accessibleStateDidChange(*this, changed);
    }
    update();
}

void Tile::select(SelectionMode mode) {
    // A screen reader presses without moving the focus, which would leave a half-typed name to the next selection.
    setFocus();
    // A copy is called, since the action may lead to a `setContent` that replaces `select_` while
    // it runs. An empty action does nothing.
    if (const Select select = select_)
        select(mode);
}

void Tile::addAccessibleState(QAccessible::State& state) const {
    state.selectable = true;
    state.selected = content_.isSelected;
}

std::vector<AccessibleAction> Tile::accessibleActions() {
    return {{QAccessibleActionInterface::pressAction(), [this] { select(SelectionMode::replace); }},
            {QAccessibleActionInterface::toggleAction(), [this] { select(SelectionMode::toggle); }}};
}

void Tile::mousePressEvent(QMouseEvent* event) {
    // `QWidget` hands a double click to this handler as well. Without the check of the type, a
    // Ctrl+double-click would toggle twice.
    if (event->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress)
        select(selectionMode(event->modifiers()));
}

void Tile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Color tint = content_.isDimmed ? Color::tertiary() : content_.color;
    fillRoundedRect(painter, rect(), cornerRadius, Color::contentBackground());
    fillRoundedRect(painter, rect(), cornerRadius, tint.opacity(content_.isSelected ? 0.42 : 0.2));
    if (content_.isSelected)
        strokeRoundedRect(painter, rect(), cornerRadius, Color::primary(), 1.5);
    else
        strokeRoundedRect(painter, rect(), cornerRadius, tint.opacity(0.7));
    drawFocusRing(painter, *this, rect().adjusted(2, 2, -2, -2), cornerRadius - 1);

    QRect room = rect().adjusted(padding, 0, -padding, 0);
    if (!content_.glyph.empty()) {
        const int side = scaled(18, *this);
        drawGlyph(painter, content_.glyph, QRect(room.x(), 0, side, height()), Color::primary());
        room.setLeft(room.left() + side + padding);
    }
    TextLine title;
    TextLine subtitle;
    title.set(content_.title, qFont(Font::callout().weighted(QFont::Medium), *this), qColor(Color::primary()));
    subtitle.set(content_.subtitle, qFont(Font::footnote(), *this), qColor(Color::primary().opacity(0.8)));
    // At height 40 with lines of 17 and 14 pixels, 9 are spare: the title starts at 4 and the
    // subtitle at 21. At height 32 just 1 is spare, so the title is drawn alone.
    const int spare = height() - title.height() - subtitle.height();
    if (content_.subtitle.empty() || spare < 2)
        return title.draw(painter, room);
    title.draw(painter, {room.x(), spare / 2, room.width(), title.height()});
    subtitle.draw(painter, {room.x(), spare / 2 + title.height(), room.width(), subtitle.height()});
}

} // namespace zq::example
