#pragma once

#include "ExampleHost/Windows/Tiles/TileCanvas.h"

namespace zq::example {

/// The clip-launch grid: a row for each track and a column for each scene. Beside each cell is the region it plays.
class CellGridView final : public TileCanvas {
public:
    explicit CellGridView(std::shared_ptr<SongDocument> document);

private:
    std::vector<PlacedTile> tiles() const override;
    void refresh() override;
    void paintEvent(QPaintEvent*) override;

    /// The tracks that can have cells.
    std::vector<const Track*> tracks() const;
    QRect slot(int row, int scene) const;

    /// What the backdrop was last drawn for.
    std::vector<std::string> trackNames_;
};

} // namespace zq::example
