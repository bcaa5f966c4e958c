/*
 * Maps song positions to pixels by fitting all bars into the width right of the headers.
 */
#include "ExampleHost/Windows/Tiles/Timeline.h"

#include "ZQApplication/Platform/Views/Theme.h"

#include <QWidget>

namespace zq::example {

namespace {

constexpr int margin = 8;
constexpr int narrowestTile = 12;

} // namespace

Timeline::Timeline(const Song& song, const QWidget& area) : headerWidth_(scaled(132, area)), width_(area.width()) {
    for (const Region& region : song.regions) {
        const Ticks end = saturatingAdd(region.position, region.length);
        // A region that ends at bar 12.5 makes 13 bars; shorter songs keep the initial 12.
        barCount_ = std::max(barCount_, saturate<int>(std::ceil(static_cast<double>(end) / ticksPerBar)));
    }
}

int Timeline::x(Ticks position) const {
    const double fraction = clamped(static_cast<double>(position) / ticksPerBar / barCount_, 0, 1);
    // With a header of 132 and a width of 632, 492 pixels remain, so the middle of the song lies
    // at 378.
    return headerWidth_ + saturate<int>(fraction * std::max(0, width_ - headerWidth_ - margin));
}

QRect Timeline::header(int top, int height) const {
    return {margin, top, headerWidth_ - 2 * margin, height};
}

QRect Timeline::span(Ticks position, Ticks length, int top, int height) const {
    const int width = std::max(narrowestTile, x(saturatingAdd(position, length)) - x(position) - 1);
    // A short region at the song's end moves left to stay inside.
    return {std::min(x(position) + 1, width_ - width), top, width, height};
}

} // namespace zq::example
