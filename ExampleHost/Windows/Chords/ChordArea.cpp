/*
 * Joins the chord track to a transport bar and runs the popover that edits the selected chords.
 * The popover's actions come back through Actions to the private methods here, so its play button
 * and the bar's do the same thing. Changes of the document or the instrument lead to refresh(),
 * which updates the buttons and the status and moves an open popover to the chord now selected.
 */
#include "ExampleHost/Windows/Chords/ChordArea.h"

#include "ExampleHost/Windows/Chords/ChordTrackView.h"
#include "ExampleHost/Windows/Chords/OnScreenKeyboard.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QPushButton>

namespace zq::example {

class ChordArea::Actions final : public ChordPopoverActionsDelegate {
public:
    explicit Actions(ChordArea& area) : area_(area) {}

    void moveToNextChord() override { area_.selectNeighbour(1); }
    void moveToPreviousChord() override { area_.selectNeighbour(-1); }
    void closePopover() override { area_.popover_.reset(); }
    void triggerPlayStop() override { area_.togglePlayback(); }

private:
    ChordArea& area_;
};

ChordArea::ChordArea(std::shared_ptr<SongDocument> document)
    : document_(std::move(document)),
      popoverFactory_({.undoTransaction = document_->history()}),
      actions_(std::make_shared<Actions>(*this)),
      track_(new ChordTrackView(document_)),
      editButton_(new QPushButton("Edit Chord…")),
      playButton_(new QPushButton),
      status_(new Label({}, {.font = Font::callout(), .color = Color::secondary()})) {
    status_->setObjectName("transportStatus");
    connect(editButton_, &QPushButton::clicked, this, [this] { editChords(); });
    connect(playButton_, &QPushButton::clicked, this, [this] { togglePlayback(); });

    QWidget* bar = hStack({editButton_, playButton_, {status_, 1}, onScreenKeyboard(instrument_)}, {.padding = {8, 5}});
    setLayout(vStackLayout({bar, divider(), track_, divider()}, {.spacing = 0}));
    observe(*instrument_);
    retain(document_->didUpdate.connect([this](SongChange) { setNeedsRefresh(); }));
}

void ChordArea::editChords() {
    if (popover_ || document_->selection().chords.empty())
        return;
    popover_ = popoverFactory_.createChordPopover(harmonyManager(document_, instrument_), actions_);
    // When the popover closes by itself the pointer must be cleared too, since editChords()
    // returns early while it is set.
    closeObserver_ = popover_->didClose.connect([this] { popover_.reset(); });
    placePopover();
}

void ChordArea::placePopover() {
    // front() needs a selected chord, which both callers check beforehand.
    const QRect chord = track_->frameOf(document_->selection().chords.front());
    popover_->show({chord.x(), 0, chord.width(), height()}, *this);
}

void ChordArea::selectNeighbour(int direction) {
    const auto& chords = document_->song().chords;
    const auto& selected = document_->selection().chords;
    if (selected.empty())
        return;
    // findByID gives a pointer into the vector, so subtracting data() makes it an index. With the
    // last selected chord at index 2, a direction of 1 asks for index 3 and -1 for index 1. A null
    // neighbour leaves the selection as it is.
    const Int current = findByID(chords, selected.back()) - chords.data();
    if (const Chord* neighbour = elementAt(chords, current + direction))
        document_->selectChord(neighbour->id);
}

void ChordArea::togglePlayback() {
    isPlaying_ = !isPlaying_;
    instrument_->sounding = isPlaying_ ? "Playing (this host makes no sound)" : "";
}

void ChordArea::refresh() {
    const bool hasChords = !document_->selection().chords.empty();
    editButton_->setEnabled(hasChords);
    playButton_->setText(isPlaying_ ? "Stop" : "Play");
    status_->setText(instrument_->sounding());
    if (popover_ && popover_->isVisible() && hasChords)
        placePopover();
}

} // namespace zq::example
