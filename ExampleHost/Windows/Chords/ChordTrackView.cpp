/*
 * Turns the song's chord groups and chords into tiles on three lines, and paints the background
 * and the line titles. tiles() works everything out anew from the song and the selection on each
 * call, and frameOf() searches that same list, so the two agree on where a chord lies. Each tile
 * carries a callback that passes a selection back to the document.
 */
#include "ExampleHost/Windows/Chords/ChordTrackView.h"

#include "ExampleHost/Document/Palette.h"
#include "ExampleHost/Windows/Tiles/Timeline.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>

namespace zq::example {

namespace {

constexpr double lineHeight = 22;
// The values are passed to lineTop() as line numbers, so their order here is the order from top to
// bottom.
enum Line { groups, groupChords, regionChords };

std::string atBar(Ticks position) {
    // Bars are counted from 1: position 0 is at bar 1, and a position two and a half bars in is at
    // bar 3, as the division drops the rest.
    return " at bar " + std::to_string(position / ticksPerBar + 1);
}

} // namespace

ChordTrackView::ChordTrackView(std::shared_ptr<SongDocument> document)
    : TileCanvas("Chord Track", std::move(document)) {}

QRect ChordTrackView::frameOf(ObjectID chord) const {
    const auto all = tiles();
    const auto found = std::ranges::find(all, chord, &PlacedTile::key);
    return found == all.end() ? QRect() : found->frame;
}

int ChordTrackView::lineTop(int line) const {
    // There are 6 pixels above the first line and 2 between lines. Where the line height scales to
    // 22, the tops are 6, 30 and 54.
    return 6 + line * (scaled(lineHeight, *this) + 2);
}

std::vector<PlacedTile> ChordTrackView::tiles() const {
    SongDocument& song = document();
    const Timeline timeline(song.song(), *this);
    const auto frame = [&](Ticks position, Ticks length, Line line) {
        return timeline.span(position, length, lineTop(line), scaled(lineHeight, *this));
    };

    std::vector<PlacedTile> tiles;
    for (const ChordGroup& group : song.song().chordGroups) {
        // Only groups are in the list so far, so its size gives the number for the title: the
        // first is "Group 1". Adding chords before this loop would upset the numbering.
        tiles.push_back({group.id,
                         frame(group.position, group.length, groups),
                         {.title = "Group " + std::to_string(tiles.size() + 1) + (group.loops ? " (Loop)" : ""),
                          .description = "Chord group" + atBar(group.position),
                          .color = paletteColor(group.color),
                          .isSelected = std::ranges::count(song.selection().chordGroups, group.id) > 0},
                         [&song, id = group.id](SelectionMode mode) { song.selectChordGroup(id, mode); }});
    }
    // A chord's position counts from the start of its owner, so the two are added: an owner at bar
    // 3 with a chord one bar in gives bar 4. The colour is the owner's as well.
    const auto addChord = [&](const Chord& chord, const auto& owner, Line line) {
        tiles.push_back(
            {chord.id,
             frame(saturatingAdd(owner.position, chord.position), chord.length, line),
             {.title = chord.harmony.isChord() ? chord.harmony.name() : "N.C.",
              .description = chord.harmony.spokenName() + atBar(saturatingAdd(owner.position, chord.position)),
              .color = paletteColor(owner.color),
              .isSelected = std::ranges::count(song.selection().chords, chord.id) > 0,
              .isDimmed = !chord.harmony.isChord()},
             [&song, id = chord.id](SelectionMode mode) { song.selectChord(id, mode); }});
    };
    // A chord whose owner is found neither among the groups nor among the regions gets no tile,
    // and frameOf() then returns an empty rectangle for it.
    for (const Chord& chord : song.song().chords) {
        if (const ChordGroup* group = findByID(song.song().chordGroups, chord.ownerID))
            addChord(chord, *group, groupChords);
        else if (const Region* region = findByID(song.song().regions, chord.ownerID))
            addChord(chord, *region, regionChords);
    }
    return tiles;
}

void ChordTrackView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qColor(Color::hostNamed("BackgroundContent")));
    painter.setFont(qFont(Font::callout(), *this));
    painter.setPen(qColor(Color::secondary()));
    const Timeline timeline(document().song(), *this);
    for (const auto& [line, title] :
         {std::pair(groups, "Chord groups"), {groupChords, "Their chords"}, {regionChords, "Chords in regions"}})
        painter.drawText(timeline.header(lineTop(line), scaled(lineHeight, *this)), Qt::AlignVCenter, title);
}

} // namespace zq::example
