#pragma once

#include "ExampleHost/Windows/Tiles/Tile.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QPointer>

namespace zq::example {

struct PlacedTile {
    /// The same key keeps the same widget, and with it the focus.
    Int key = 0;
    QRect frame;
    TileContent content;
    Tile::Select select;
};

/// An area of the song window in which the user selects tiles. A subclass says what lies where.
///
/// It is one stop for Tab. The arrows move to the nearest tile and select it; with Shift they add it to the selection,
/// and with Ctrl they only move. Space selects, Ctrl+Space toggles; Escape and a click beside the tiles deselect.
class TileCanvas : public View<>, public AccessibleElement {
public:
    QAccessible::Role accessibleRole() const override { return QAccessible::List; }
    void addAccessibleState(QAccessible::State& state) const override { state.multiSelectable = true; }
    bool combinesChildren() const override { return false; }

protected:
    TileCanvas(const std::string& name, std::shared_ptr<SongDocument> document);

    SongDocument& document() const { return *document_; }
    /// In reading order. It is asked after each change of the song or the width.
    virtual std::vector<PlacedTile> tiles() const = 0;

    void refresh() override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent*) override { setNeedsRefresh(); }

private:
    void move(const Tile& from, QPoint direction, Qt::KeyboardModifiers modifiers);
    Tile* nearestTile(const QRect& from, QPoint direction) const;
    void setTabStop(Tile* tile);

    std::shared_ptr<SongDocument> document_;
    std::map<Int, Tile*> tiles_;
    QPointer<Tile> tabStop_;
};

} // namespace zq::example
