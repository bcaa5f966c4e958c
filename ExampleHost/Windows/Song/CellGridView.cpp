/*
 * Lays out cells in a grid with a row per listed track and a column per scene. tiles() looks up
 * the cell of each slot and adds either two tiles, for the cell and the region in it, or one tile
 * that stands for the empty slot. slot() is the shared geometry: tiles() and paintEvent() both
 * call it, which keeps titles and names in line with the tiles. refresh() stores the track names
 * that paintEvent() draws.
 */
#include "ExampleHost/Windows/Song/CellGridView.h"

#include "ExampleHost/Document/Palette.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>

namespace zq::example {

namespace {

constexpr double titleHeight = 26;
constexpr double namesWidth = 132;
constexpr double slotHeight = 34;
constexpr int slotGap = 4;
constexpr int tileGap = 2;
constexpr int textInset = 15;

std::string sceneName(int scene) {
    return "Scene " + std::to_string(scene + 1);
}

// Null means an empty slot. The pointer leads into song.cells and holds only until that vector
// changes; of two cells in one slot, the first is found.
const Cell* cellAt(const Song& song, const Track& track, int scene) {
    const auto found = std::ranges::find_if(
        song.cells, [&](const Cell& cell) { return cell.trackID == track.id && cell.scene == scene; });
    return found == song.cells.end() ? nullptr : &*found;
}

// Serves both a cell and the region in it; the caller passes the selected state, since the two are
// selected by different rules.
TileContent content(const Playback& object, const std::string& kind, const std::string& place, const Track& track,
                    const SongDocument& document, bool isSelected) {
    const std::string subtitle = kind + (object.muted ? ", muted" : "");
    return {.title = object.name,
            .subtitle = subtitle,
            .description = subtitle + ", " + place,
            .color = paletteColor(document.usesIndividualRegionColors() ? object.color : track.color),
            .isSelected = isSelected,
            .isDimmed = object.muted};
}

void addCell(std::vector<PlacedTile>& tiles, const Cell& cell, const Track& track, const QRect& slot,
             SongDocument& song) {
    // In the order of `CellKind`.
    static constexpr std::array kinds{"Audio cell", "MIDI cell", "Brevin cell", "Pattern cell"};
    const Selection& selection = song.selection();
    const bool isSelected = std::ranges::count(selection.cells, cell.id) > 0;
    // Selecting the region keeps its cell among the selected ones, and the focus tells the two
    // cases apart. The cell's tile therefore stays highlighted along with the region's.
    const bool isRegionSelected = isSelected && selection.focus == Selection::Focus::regionsInCells;
    const std::string place = "on " + track.name + " in " + sceneName(cell.scene);
    const int half = slot.width() / 2;

    // The cell takes the left part and the region the right, with tileGap between them. In a slot
    // 101 wide, half is 50: the cell covers 0 to 48 and the region 51 to 100.
    tiles.push_back({cell.id, slot.adjusted(0, 0, -half - tileGap, 0),
                     content(cell, kinds.at(rawValue(cell.kind)), place, track, song, isSelected),
                     [&song, id = cell.id](SelectionMode mode) { song.selectCell(id, mode); }});
    tiles.push_back({cell.region.id, slot.adjusted(slot.width() - half, 0, 0, 0),
                     content(cell.region, "Region", "in " + cell.name, track, song, isRegionSelected),
                     [&song, id = cell.id](SelectionMode) { song.selectRegionInCell(id); }});
}

} // namespace

CellGridView::CellGridView(std::shared_ptr<SongDocument> document) : TileCanvas("Cells", std::move(document)) {}

// Row numbers count this filtered list, not the song's tracks, so whatever passes a row to slot()
// must follow the same order.
std::vector<const Track*> CellGridView::tracks() const {
    std::vector<const Track*> tracks;
    for (const Track& track : document().song().tracks) {
        if (track.type != auxiliaryTrack)
            tracks.push_back(&track);
    }
    return tracks;
}

QRect CellGridView::slot(int row, int scene) const {
    const int left = scaled(namesWidth, *this);
    // The inner limits cover a view narrower than the names and a song without scenes, which would
    // otherwise divide by zero. Unscaled, a width of 932 and 4 scenes give (932 - 132) / 4 = 200,
    // so scene 2 starts at 532 and is 196 wide.
    const int pitch = std::max(0, width() - left) / std::max(1, document().song().sceneCount);
    const int height = scaled(slotHeight, *this);
    return {left + scene * pitch, scaled(titleHeight, *this) + row * (height + slotGap), pitch - slotGap, height};
}

std::vector<PlacedTile> CellGridView::tiles() const {
    SongDocument& song = document();
    const Selection& selection = song.selection();
    std::vector<PlacedTile> tiles;
    for (int row = 0; const Track* track : tracks()) {
        for (int scene = 0; scene < song.song().sceneCount; ++scene) {
            if (const Cell* cell = cellAt(song.song(), *track, scene)) {
                addCell(tiles, *cell, *track, slot(row, scene), song);
                continue;
            }
            const bool isSelected = selection.emptyCell == std::pair(track->id, scene);
            // No object has a negative identifier.
            tiles.push_back({-(track->id * song.song().sceneCount + scene),
                             slot(row, scene),
                             {.title = "Empty",
                              .description = "On " + track->name + " in " + sceneName(scene),
                              .color = Color::separator(),
                              .isSelected = isSelected},
                             [&song, id = track->id, scene](SelectionMode) { song.selectEmptyCell(id, scene); }});
        }
        // Advances only after all scenes of the track, as the loop over tracks does not count by
        // itself.
        ++row;
    }
    return tiles;
}

void CellGridView::refresh() {
    TileCanvas::refresh();
    std::vector<std::string> names;
    for (const Track* track : tracks())
        names.push_back(track->name);
    // exchange() stores the new names and returns the old, so an unchanged list causes no repaint
    // here.
    if (std::exchange(trackNames_, names) != names)
        update();
}

void CellGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(Color::contentBackground()));
    const auto draw = [&](const std::string& text, const Font& font, const Color& color, const QRect& room) {
        TextLine line;
        line.set(text, qFont(font, *this), qColor(color));
        line.draw(painter, room);
    };

    const int titles = scaled(titleHeight, *this);
    // Takes the inset off both sides: 132 - 2 * 15 = 102 when unscaled.
    const int names = scaled(namesWidth, *this) - 2 * textInset;
    draw("Cells", Font::headline(), Color::primary(), {textInset, 0, names, titles});
    for (int scene = 0; scene < document().song().sceneCount; ++scene)
        draw(sceneName(scene), Font::footnote(), Color::secondary(),
             {slot(0, scene).x() + 5, 0, slot(0, scene).width(), titles});
    // Draws the names stored by refresh(), so none appear before its first run. They are in the
    // order of tracks(), which makes the index the row.
    for (int row = 0; const std::string& name : trackNames_) {
        const QRect first = slot(row++, 0);
        draw(name, Font::callout(), Color::primary(), {textInset, first.y(), names, first.height()});
    }
}

} // namespace zq::example
