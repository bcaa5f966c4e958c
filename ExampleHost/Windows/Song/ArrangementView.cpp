/*
 * Lays the song out as one lane per track under a ruler of bars. lanes() computes the vertical
 * layout, from which tiles() places a header, the regions and their takes, each with a handler
 * that selects it in the document. refresh() and paintEvent() use the same lanes for the backdrop,
 * so a change to a lane's height moves tiles and lines together. Horizontal positions come from a
 * Timeline built anew for each call.
 */
#include "ExampleHost/Windows/Song/ArrangementView.h"

#include "ExampleHost/Document/Palette.h"
#include "ExampleHost/Windows/Tiles/Timeline.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>

namespace zq::example {

namespace {

// The double values go through scaled() before use; the two int gaps are used as pixels as they
// stand.
constexpr double rulerHeight = 22;
constexpr double regionHeight = 36;
constexpr double takeHeight = 18;
constexpr int tileGap = 2;
constexpr int lanePadding = 3;

// A kind beyond the end of the table makes at() throw, so a new kind needs its name here.
std::string kindName(RegionKind kind) {
    // In the order of `RegionKind`.
    static constexpr std::array names{"Audio",           "MIDI", "Brevin", "Corvel", "Pattern", "Audio Take Folder",
                                      "MIDI Take Folder"};
    return names.at(static_cast<std::size_t>(kind));
}

// Keyed by raw value because the values have gaps; a type that is not listed counts as
// "Auxiliary".
std::string kindName(TTrackInspectorTrackType type) {
    static const std::map<Int, std::string> names{
        {0, "Audio"}, {1, "Instrument"}, {2, "External MIDI"}, {5, "Performer"}};
    return names.contains(rawValue(type)) ? names.at(rawValue(type)) : "Auxiliary";
}

bool contains(const std::vector<ObjectID>& ids, ObjectID id) {
    return std::ranges::find(ids, id) != ids.end();
}

TileContent trackContent(const Track& track, const SongDocument& document) {
    return {.title = track.name,
            .subtitle = kindName(track.type),
            .description = kindName(track.type) + " track",
            .color = paletteColor(track.color),
            .glyph = trackIcon(track.icon).glyph,
            .isSelected = contains(document.selection().tracks, track.id)};
}

Color colorOf(const Region& region, const Track& track, const SongDocument& document) {
    return paletteColor(document.usesIndividualRegionColors() ? region.color : track.color);
}

// Bars count from 1: a region that starts at 2 * ticksPerBar is described as "at bar 3".
TileContent regionContent(const Region& region, const Track& track, const SongDocument& document) {
    const std::string kind = kindName(region.kind) + (region.muted ? ", muted" : "");
    return {.title = region.name,
            .subtitle = kind,
            .description = kind + ", on " + track.name + " at bar " + std::to_string(region.position / ticksPerBar + 1),
            .color = colorOf(region, track, document),
            .isSelected = contains(document.selection().regions, region.id),
            .isDimmed = region.muted};
}

// A take is also dimmed while its folder is muted, even if the take itself is not.
TileContent takeContent(const Region& take, const Region& folder, const Track& track, const SongDocument& document) {
    return {.title = take.name,
            .description = "Take in " + folder.name,
            .color = colorOf(take, track, document),
            .isSelected = document.selection().take == take.id,
            .isDimmed = take.muted || folder.muted};
}

} // namespace

ArrangementView::ArrangementView(std::shared_ptr<SongDocument> document)
    : TileCanvas("Arrangement", std::move(document)) {}

// Each Lane refers to a track inside the document's song, so use the result before the song
// changes.
std::vector<ArrangementView::Lane> ArrangementView::lanes() const {
    const Song& song = document().song();
    std::vector<Lane> lanes;
    int top = scaled(rulerHeight, *this);
    for (const Track& track : song.tracks) {
        int takeCount = 0;
        for (const Region& region : song.regions) {
            if (region.trackID == track.id)
                takeCount = std::max(takeCount, saturate<int>(region.takes.size()));
        }
        // Sized for the region with the most takes, so all regions of a track share one lane. The
        // extra pixel is the line along the lane's top. Unscaled, two takes give 36 + 2 * (18 + 2)
        // + 6 + 1 = 83.
        const int height =
            scaled(regionHeight, *this) + takeCount * (scaled(takeHeight, *this) + tileGap) + 2 * lanePadding + 1;
        lanes.push_back({track, top, height});
        top += height;
    }
    return lanes;
}

std::vector<PlacedTile> ArrangementView::tiles() const {
    SongDocument& song = document();
    const Timeline timeline(song.song(), *this);
    std::vector<PlacedTile> tiles;
    for (const auto& [track, laneTop, laneHeight] : lanes()) {
        // Skips the line's pixel and the upper padding, both counted in the lane's height.
        const int top = laneTop + 1 + lanePadding;
        // The handler keeps the track's identifier rather than the reference, which may not
        // outlast an edit of the song.
        tiles.push_back({track.id, timeline.header(top, scaled(regionHeight, *this)), trackContent(track, song),
                         [&song, id = track.id](SelectionMode mode) { song.selectTrack(id, mode); }});
        for (const Region& region : song.song().regions) {
            if (region.trackID != track.id)
                continue;
            QRect frame = timeline.span(region.position, region.length, top, scaled(regionHeight, *this));
            tiles.push_back({region.id, frame, regionContent(region, track, song),
                             [&song, id = region.id](SelectionMode mode) { song.selectRegion(id, mode); }});
            for (const Region& take : region.takes) {
                // Each take goes below the previous frame. bottom() is the last row inside a
                // QRect, hence the + 1: a region at 26 with height 36 ends at 61, and its first
                // take starts at 64.
                frame = {frame.x(), frame.bottom() + 1 + tileGap, frame.width(), scaled(takeHeight, *this)};
                tiles.push_back({take.id, frame, takeContent(take, region, track, song),
                                 [&song, id = take.id](SelectionMode) { song.selectTake(id); }});
            }
        }
    }
    return tiles;
}

void ArrangementView::refresh() {
    TileCanvas::refresh();
    // Most edits leave the backdrop alone, and a drag should not repaint it at every step.
    std::vector<int> backdrop{Timeline(document().song(), *this).barCount()};
    // The tops follow from the heights, so the heights alone reveal a moved line.
    for (const Lane& lane : lanes())
        backdrop.push_back(lane.height);
    if (std::exchange(backdrop_, backdrop) != backdrop)
        update();
}

void ArrangementView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(Color::hostNamed("BackgroundContent")));

    const Timeline timeline(document().song(), *this);
    const int ruler = scaled(rulerHeight, *this);
    const int labelWidth = scaled(40, *this);
    // At least 1, as the next line divides by it.
    const int timelineWidth = std::max(1, timeline.x(timeline.barCount() * ticksPerBar) - timeline.x(0));
    // Leaves out labels that would overlap. With 32 bars on 640 pixels and labels of 40, this is
    // 32 * 40 / 640 + 1 = 3, so labels stand 60 pixels apart. The + 1 makes up for the truncation
    // and keeps the loop's step above zero.
    const Int barsPerLabel = Int{timeline.barCount()} * labelWidth / timelineWidth + 1;
    painter.setFont(qFont(Font::footnote(), *this));
    painter.setPen(qColor(Color::secondary()));
    for (Int bar = 0; bar < timeline.barCount(); bar += barsPerLabel) {
        const int x = timeline.x(bar * ticksPerBar);
        painter.fillRect(x, 0, 1, height(), qColor(Color::separator().opacity(0.45)));
        painter.drawText(QRect(x + 5, 0, labelWidth, ruler), Qt::AlignVCenter, QString::number(bar + 1));
    }

    const QColor line = qColor(Color::separator());
    painter.fillRect(0, ruler, width(), 1, line);
    // Falls on the first pixel of the lane below, which tiles() leaves free.
    for (const Lane& lane : lanes())
        painter.fillRect(0, lane.top + lane.height, width(), 1, line);
}

} // namespace zq::example
