/*
 * Assembles the main window: the song's areas in a scroll view, the inspector column beside them,
 * and the menus that act on the document. The areas and commands change the shared document; the
 * inspector system is built on the same document and supplies the container that the column shows.
 * Subscriptions to the document interrupt a running edit when the selection changes and keep menu
 * entries enabled or disabled. The inspectors depend on the document, which fixes the order of
 * construction and of teardown.
 */
#include "ExampleHost/Windows/Song/SongWindow.h"

#include "ExampleHost/Windows/BluetoothDevices.h"
#include "ExampleHost/Windows/Chords/ChordArea.h"
#include "ExampleHost/Windows/Pickers.h"
#include "ExampleHost/Windows/Song/ArrangementView.h"
#include "ExampleHost/Windows/Song/CellGridView.h"
#include "ExampleHost/Windows/Song/HierarchyBar.h"
#include "ExampleHost/Windows/Song/InspectorPane.h"
#include "ExampleHost/Windows/Song/StemMenu.h"
#include "ExampleHost/Windows/ValueDisplay.h"
#include "ExampleHost/Windows/WindowPlacement.h"
#include "ZQApplication/Inspectors/OrrinOS/InspectorPanel.h"
#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

#include <QMenuBar>
#include <QScrollArea>

namespace zq::example {

namespace {

SongTracks songTracks(QWidget& window, std::shared_ptr<SongDocument> document) {
    SongTracks tracks{std::move(document)};
    // The command is made from the devices, so the tracks have to exist before it can be filled
    // in.
    tracks.showBluetoothMidiDevicesCommand = showBluetoothMidiDevicesCommand(window, tracks.devices);
    return tracks;
}

} // namespace

// Members are initialized in the order of their declaration, and this relies on it: tracks_ uses
// document_, and inspectors_ uses both.
SongWindow::SongWindow()
    : HostWindow("Song"),
      document_(std::make_shared<SongDocument>(history())),
      tracks_(songTracks(*this, document_)),
      inspectors_(document_, tracks_, std::make_shared<ValueDisplay>(*this)) {
    auto* content = new View<>;
    content->setLayout(hStackLayout({{songAreas(), 1}, divider(Qt::Vertical), inspectorArea()}, {.spacing = 0}));
    setCentralWidget(content);
    addMenus();
    resize(scaled(1160, *this), scaled(780, *this));

    // An edit in progress belongs to the old selection, so it is interrupted before it can go on
    // against the new one. Other kinds of change leave it alone.
    observers_.push_back(document_->didChange.connect([](SongChange change) {
        if (change == SongChange::selection)
            EditGuard::interruptAny();
    }));
}

// A view that goes in mid-drag still ends its edit, so the views go while the song and the inspectors are there.
SongWindow::~SongWindow() {
    // Left to the base class, the child widgets would be deleted after this class's members are
    // gone. The panel is null if it was never opened, and deleting null does nothing.
    // takeCentralWidget gives up ownership, so the content is deleted by hand.
    delete floatingInspector_;
    delete takeCentralWidget();
}

void SongWindow::select(std::string_view name) {
    const Song& song = document_->song();
    const ObjectID id = song.idOf(name);
    // The first list that holds the id decides. Whatever is not a track, region or cell is passed
    // on as a take without a check here, so the name should be one the song has.
    if (findByID(song.tracks, id))
        document_->selectTrack(id);
    else if (findByID(song.regions, id))
        document_->selectRegion(id);
    else if (findByID(song.cells, id))
        document_->selectCell(id);
    else
        document_->selectTake(id);
}

void SongWindow::showFloatingInspector() {
    if (!floatingInspector_) {
        floatingInspector_ = new InspectorPanel(inspectors_.detachedTrackInspector(), songDidUpdateNotification,
                                                std::make_shared<ColorPicker>(), std::make_shared<IconPicker>());
        // As a child it stays above this window, and Undo and Redo work from it.
        floatingInspector_->setParent(this, floatingInspector_->windowFlags());
        quickHelpAccess(floatingInspector_);
    }
    floatingInspector_->present();
    placeWindow(*floatingInspector_, floatingInspector_->geometry());
}

QWidget* SongWindow::songAreas() {
    chordArea_ = new ChordArea(document_);
    // They scroll together, so that chords and regions always share their bar lines.
    return scrollView(
        vStack({chordArea_, new ArrangementView(document_), {new CellGridView(document_), 1}}, {.spacing = 0}));
}

QWidget* SongWindow::inspectorArea() {
    const auto& container = inspectors_.container();
    QWidget* area = vStack(
        {new HierarchyBar(container->hierarchyViewModel(), inspectors_.levelController(), inspectors_.pinController()),
         divider(),
         {new InspectorPane(container), 1}},
        {.spacing = 0});
    // The column has a fixed width, so the song areas, which have the stretch in the constructor's
    // layout, absorb a resize of the window.
    return bound(area, {}, [area] { area->setFixedWidth(scaled(350, *area)); });
}

void SongWindow::addMenus() {
    SongDocument& song = *document_;
    // Delete and Deselect All share this test. Regions, cells and chord groups count; a selection
    // without them leaves both entries disabled.
    const auto hasSelection = [&song] {
        const Selection& selection = song.selection();
        return !selection.regions.empty() || !selection.cells.empty() || !selection.chordGroups.empty();
    };
    editMenu().addSeparator();
    addCommand(
        editMenu(), "&Delete", QKeySequence::Delete, [&song] { song.deleteSelection(); }, hasSelection);
    addCommand(
        editMenu(), "Deselect &All", QKeySequence("Ctrl+Shift+A"), [&song] { song.deselectAll(); }, hasSelection);

    QMenu& track = *menuBar()->addMenu("&Track");
    addCommand(track, "&Create Automation Group", QKeySequence("Ctrl+G"), [&song] { song.createAutomationGroup(); });
    addCommand(
        track, "&Delete Automation Group", QKeySequence("Ctrl+Shift+G"), [&song] { song.deleteAutomationGroup(); },
        [&song] { return song.song().automationGroupCount > 0; });

    stemMenu_ = new StemMenu(*this, document_);
    menuBar()->addMenu(stemMenu_);

    QMenu& view = *menuBar()->addMenu("&View");
    addCommand(view, "&Floating Track Inspector", QKeySequence("Ctrl+I"), [this] { showFloatingInspector(); });
    QAction* colors = addCommand(view, "Individual Region &Colors", {},
                                 [&song] { song.setUsesIndividualRegionColors(!song.usesIndividualRegionColors()); });
    colors->setCheckable(true);
    // The click flips the check mark by itself, and the command flips the document's setting; they
    // agree because both start from the same value.
    colors->setChecked(song.usesIndividualRegionColors());
}

QAction* SongWindow::addCommand(QMenu& menu, const QString& title, const QKeySequence& shortcut,
                                std::function<void()> perform, std::function<bool()> isEnabled) {
    QAction* action = menu.addAction(title, shortcut, this, std::move(perform));
    // Asked once now for the initial state, then after each update. Without a predicate there is
    // no subscription and the entry stays enabled.
    if (isEnabled) {
        action->setEnabled(isEnabled());
        observers_.push_back(
            document_->didUpdate.connect([action, isEnabled](SongChange) { action->setEnabled(isEnabled()); }));
    }
    return action;
}

} // namespace zq::example
