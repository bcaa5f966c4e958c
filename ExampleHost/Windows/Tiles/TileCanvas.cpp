/*
 * Keeps a set of tile widgets in step with the song and moves focus and selection among them by
 * keyboard. `refresh` asks the subclass for the placed tiles, reuses widgets by key, and discards
 * the rest once the focus has left them. One tile at a time, `tabStop_`, accepts Tab; key presses
 * that a focused tile ignores reach the canvas, which acts on that tile. Selecting goes through
 * the tile to the song, whose update then asks for another refresh.
 */
#include "ExampleHost/Windows/Tiles/TileCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>

namespace zq::example {

namespace {

void scrollIntoView(QWidget& widget) {
    for (QWidget* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // The walk goes on past the first scroll area, because areas may be nested and an outer
        // one may still hide the tile.
        if (auto* area = qobject_cast<QScrollArea*>(ancestor))
            area->ensureWidgetVisible(&widget, 0, 8);
    }
}

/// A screen reader reads the tiles in the order of the canvas's children, in which a tile that is made again, as by an
/// Undo, comes last wherever it is shown.
void keepReadingOrder(const QWidget& canvas, const std::vector<Tile*>& order) {
    const QObjectList& children = canvas.children();
    qsizetype previous = -1;
    const bool isInOrder = std::ranges::all_of(order, [&](const Tile* tile) {
        const qsizetype index = children.indexOf(tile);
        // Each index must exceed the one before. With children at 0, 3, 2 the third test, 3 < 2,
        // fails.
        return std::exchange(previous, index) < index;
    });
    if (!isInOrder) {
        // Raising puts a widget last among its siblings, so raising all of them in turn leaves
        // them in this order.
        for (Tile* tile : order)
            tile->raise();
    }
}

} // namespace

TileCanvas::TileCanvas(const std::string& name, std::shared_ptr<SongDocument> document)
    : document_(std::move(document)) {
    accessibilityLabel(*this, name);
    // Taking the focus makes a field that is being edited commit before the selection changes.
    setFocusPolicy(Qt::ClickFocus);
    retain(document_->didUpdate.connect([this](SongChange) { setNeedsRefresh(); }));
    const auto connection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        // Just the canvas's own tiles count. `move` relies on this too: it sets the focus, and the
        // tab stop follows from here.
        if (auto* tile = dynamic_cast<Tile*>(focused); tile && tile->parent() == this)
            setTabStop(tile);
    });
    retain(Subscription([connection] { disconnect(connection); }));
}

void TileCanvas::refresh() {
    std::map<Int, Tile*> unused = std::exchange(tiles_, {});
    Tile* preferredStop = nullptr;
    std::vector<Tile*> order;
    int bottom = 0;
    for (PlacedTile& placed : tiles()) {
        // Whatever is still in `unused` after the loop is no longer shown. Keys must differ within
        // one result, as a repeated key would overwrite the first tile's entry in `tiles_`.
        const auto kept = unused.extract(placed.key);
        Tile* tile = tiles_[placed.key] = kept ? kept.mapped() : new Tile(*this);
        order.push_back(tile);
        // The first tile is the fallback, and the last selected one wins: of A, B, C, D with B and
        // C selected, C becomes the stop.
        if (!preferredStop || placed.content.isSelected)
            preferredStop = tile;
        tile->setContent(std::move(placed.content), std::move(placed.select));
        tile->setGeometry(placed.frame);
        tile->show();
        bottom = std::max(bottom, placed.frame.bottom());
    }
    setMinimumHeight(bottom + 8);
    keepReadingOrder(*this, order);

    // A focused stop that survives is left alone, so that a refresh does not pull the keyboard
    // user elsewhere. If it goes, its successor takes over the focus.
    const bool hadFocus = tabStop_ && tabStop_->hasFocus();
    const bool losesStop = std::ranges::any_of(unused, [this](const auto& entry) { return entry.second == tabStop_; });
    if (!hadFocus || losesStop)
        setTabStop(preferredStop);
    if (hadFocus && losesStop && tabStop_)
        tabStop_->setFocus();
    // Comes last, so that the old stop still exists while the focus is handed on.
    for (const auto& [key, tile] : unused)
        discard(tile);
}

void TileCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && selectionMode(event->modifiers()) == SelectionMode::replace)
        document_->deselectAll();
}

void TileCanvas::keyPressEvent(QKeyEvent* event) {
    if (!tabStop_)
        return event->ignore();
    switch (event->key()) {
    case Qt::Key_Left:
        return move(*tabStop_, {-1, 0}, event->modifiers());
    case Qt::Key_Right:
        return move(*tabStop_, {1, 0}, event->modifiers());
    case Qt::Key_Up:
        return move(*tabStop_, {0, -1}, event->modifiers());
    case Qt::Key_Down:
        return move(*tabStop_, {0, 1}, event->modifiers());
    case Qt::Key_Space:
    case Qt::Key_Return:
        return tabStop_->select(selectionMode(event->modifiers()));
    case Qt::Key_Escape:
        return document_->deselectAll();
    default:
        event->ignore();
    }
}

void TileCanvas::move(const Tile& from, QPoint direction, Qt::KeyboardModifiers modifiers) {
    // The focus may move without selecting. With Shift, a tile that is already selected is
    // skipped, because the toggle would take it out of the selection.
    Tile* next = nearestTile(from.geometry(), direction);
    if (!next)
        return;
    next->setFocus(Qt::TabFocusReason);
    scrollIntoView(*next);
    const bool extends = modifiers & Qt::ShiftModifier;
    if (!(modifiers & Qt::ControlModifier) && !(extends && next->content().isSelected))
        next->select(selectionMode(modifiers));
}

Tile* TileCanvas::nearestTile(const QRect& from, QPoint direction) const {
    // Sideways it keeps to the line. Up and down it prefers what lies straight ahead, however far that is.
    const auto distance = [&](const QRect& to) -> std::optional<std::pair<int, int>> {
        const QPoint offset = to.topLeft() - from.topLeft();
        const int ahead = QPoint::dotProduct(offset, direction);
        if (ahead <= 0 || (direction.x() != 0 && (to.top() > from.bottom() || to.bottom() < from.top())))
            return std::nullopt;
        if (direction.x() != 0)
            return std::pair(ahead, std::abs(offset.y()));
        // The gap between the columns, or 0 where they overlap. Adding the canvas height ranks
        // tiles off to the side behind those straight ahead: at height 400, one 40 below but
        // beside scores 440 and loses to one 120 straight below.
        const int beside = std::max({0, to.left() - from.right(), from.left() - to.right()});
        return std::pair(ahead + (beside > 0 ? height() : 0), std::abs(offset.x()));
    };
    Tile* nearest = nullptr;
    for (const auto& [key, tile] : tiles_) {
        if (const auto length = distance(tile->geometry());
            length && (!nearest || length < distance(nearest->geometry())))
            nearest = tile;
    }
    return nearest;
}

void TileCanvas::setTabStop(Tile* tile) {
    if (tile == tabStop_)
        return;
    // The old stop gives up Tab but can still be clicked, which keeps the canvas a single stop.
    if (tabStop_)
        tabStop_->setFocusPolicy(Qt::ClickFocus);
    tabStop_ = tile;
    if (tile) {
        tile->setFocusPolicy(Qt::StrongFocus);
        restoreFocusOrder(*this);
    }
}

} // namespace zq::example
