#pragma once

#include "ExampleHost/Adapters/Inspectors/InspectorSystem.h"
#include "ExampleHost/Windows/HostWindow.h"

namespace zq {
class InspectorPanel;
}

namespace zq::example {

class ChordArea;
class StemMenu;

/// The main window: the song to select from, and beside it the inspector for the selection.
///
/// To give it another inspector, answer its operation in `SongInspectorProvider`, name its view in `inspectorView`, and
/// make its show call in `InspectorSystem`. What it is selected in goes into `songAreas`, its commands into `addMenus`.
class SongWindow final : public HostWindow {
public:
    SongWindow();
    ~SongWindow() override;

    SongDocument& document() const { return *document_; }
    const SongTracks& tracks() const { return tracks_; }
    InspectorSystem& inspectors() { return inspectors_; }
    ChordArea& chordArea() const { return *chordArea_; }
    StemMenu& stemMenu() const { return *stemMenu_; }

    /// Selects the track, region, take or cell of this name.
    void select(std::string_view name);
    /// Opens the selected tracks' inspector in a window of its own, or brings that to the front.
    void showFloatingInspector();

private:
    QWidget* songAreas();
    QWidget* inspectorArea();
    void addMenus();
    /// A menu entry that is enabled while `isEnabled` says so, which is asked after each change of the song.
    QAction* addCommand(QMenu& menu, const QString& title, const QKeySequence& shortcut, std::function<void()> perform,
                        std::function<bool()> isEnabled = nullptr);

    std::shared_ptr<SongDocument> document_;
    SongTracks tracks_;
    InspectorSystem inspectors_;
    InspectorPanel* floatingInspector_ = nullptr;
    ChordArea* chordArea_ = nullptr;
    StemMenu* stemMenu_ = nullptr;
    Subscriptions observers_;
};

} // namespace zq::example
