#pragma once

#include "ExampleHost/Adapters/Chords/ChordManagers.h"
#include "ZQApplication/Inspectors/Factories/ZQApplicationInspectorFactory.h"
#include "ZQApplication/Platform/Views/Label.h"

class QPushButton;

namespace zq::example {

class ChordTrackView;

/// The chord track with a transport and a keyboard below it. All of it is the chord popover's anchor, so that other
/// chords can be picked, and keys played, while the popover is open.
class ChordArea final : public View<> {
public:
    explicit ChordArea(std::shared_ptr<SongDocument> document);

    /// Opens the popover on the selected chords.
    void editChords();
    /// Null while it is closed.
    ChangeSizingPopover* popover() const { return popover_.get(); }
    const ChordInstrument& instrument() const { return *instrument_; }

private:
    class Actions;

    void refresh() override;
    void placePopover();
    void selectNeighbour(int direction);
    void togglePlayback();

    std::shared_ptr<SongDocument> document_;
    std::shared_ptr<ChordInstrument> instrument_ = std::make_shared<ChordInstrument>();
    /// It has no removal filter, which a popover would take away from the inspector.
    ZQApplicationInspectorFactory popoverFactory_;
    std::shared_ptr<ChordPopoverActionsDelegate> actions_;
    ChordTrackView* track_;
    QPushButton* editButton_;
    QPushButton* playButton_;
    Label* status_;
    bool isPlaying_ = false;
    ChordPopover popover_;
    Subscription closeObserver_;
};

} // namespace zq::example
