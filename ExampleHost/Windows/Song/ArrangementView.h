#pragma once

#include "ExampleHost/Windows/Tiles/TileCanvas.h"

namespace zq::example {

/// The song's tracks, each with its regions along a ruler, and the takes below their folders.
class ArrangementView final : public TileCanvas {
public:
    explicit ArrangementView(std::shared_ptr<SongDocument> document);

private:
    struct Lane {
        const Track& track;
        int top;
        int height;
    };

    std::vector<Lane> lanes() const;
    std::vector<PlacedTile> tiles() const override;
    void refresh() override;
    void paintEvent(QPaintEvent*) override;

    /// What the ruler and the lines were last drawn for.
    std::vector<int> backdrop_;
};

} // namespace zq::example
