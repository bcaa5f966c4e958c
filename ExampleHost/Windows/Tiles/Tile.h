#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Views/Accessibility.h"

namespace zq::example {

struct TileContent {
    std::string title;
    /// A second line, drawn where there is room.
    std::string subtitle;
    /// What a screen reader says after the title.
    std::string description;
    Color color;
    std::string glyph;
    bool isSelected = false;
    bool isDimmed = false;

    bool operator==(const TileContent&) const = default;
};

/// Something to select in a `TileCanvas`: a track header, a region, a take. A click selects it alone; with Ctrl or
/// Shift it joins or leaves the selection.
class Tile final : public QWidget, public AccessibleElement {
public:
    using Select = std::function<void(SelectionMode)>;

    explicit Tile(QWidget& canvas);

    const TileContent& content() const { return content_; }
    void setContent(TileContent content, Select select);
    /// Asks the song to select it; the tile changes when the song has.
    void select(SelectionMode mode);

    QAccessible::Role accessibleRole() const override { return QAccessible::ListItem; }
    void addAccessibleState(QAccessible::State& state) const override;
    std::vector<AccessibleAction> accessibleActions() override;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent*) override;

    TileContent content_;
    Select select_;
};

SelectionMode selectionMode(Qt::KeyboardModifiers modifiers);

} // namespace zq::example
