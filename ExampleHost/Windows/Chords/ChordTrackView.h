#pragma once

#include "ExampleHost/Windows/Tiles/TileCanvas.h"

namespace zq::example {

/// Three lines of tiles: the chord groups, their chords, and the chords that lie in regions.
class ChordTrackView final : public TileCanvas {
public:
    explicit ChordTrackView(std::shared_ptr<SongDocument> document);

    /// Null when there is no such chord.
    QRect frameOf(ObjectID chord) const;

private:
    std::vector<PlacedTile> tiles() const override;
    void paintEvent(QPaintEvent*) override;

    int lineTop(int line) const;
};

} // namespace zq::example
