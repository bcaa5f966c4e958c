/*
 * Drives a whole song window with clicks, keys and accessibility calls, and then compares the
 * hierarchy bar, the inspector pane, the undo history and the song with what they should hold. The
 * first fixture reads the bar both as drawn and as spoken, and the later fixtures build on it.
 * Those later ones put a drag, a press or a key under way, change the selection in the middle of
 * it, finish the input and look for stray edits. The order matters there: the song is copied once
 * the selection has changed, so that whatever differs afterwards came from the rest of the
 * gesture.
 */
#include "Journeys/SongJourney.h"
#include "ZQApplication/Inspectors/OrrinOS/InspectorPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include <ranges>

namespace zq::test {
namespace {

using namespace example;

// Starts on the "region" scene, where Gtr is already selected: several tests act on it without a
// select() of their own.
struct SongWindowJourney : SongJourney {
    SongWindowJourney() : SongJourney("region") {}

    QTabBar& tabs() const { return find<QTabBar>(window(), "hierarchyLevels"); }
    // Takes a position in the bar, not a fixed kind of level. Position 0 is Track at first, but
    // becomes Group once the track is in a group.
    void clickLevel(int level) const { click(tabs(), tabs().tabRect(level).center()); }
    // The name must exist, because the result of the lookup is dereferenced unchecked; a deleted
    // object's idOf() is 0. The reference points into the live song, so a test that compares
    // across a change has to copy the region first.
    const Region& region(const char* name) const { return *findByID(song().regions, song().idOf(name)); }

    /// What the hierarchy bar draws, as in "Track [Region] Region Defaults: Gtr".
    std::string shownBar() const {
        QStringList names;
        for (int level = 0; level < tabs().count(); ++level)
            names.append(level == tabs().currentIndex() ? "[" + tabs().tabText(level) + "]" : tabs().tabText(level));
        return (names.join(' ') + ": " + find<QLabel>(window(), "hierarchyLabel").text()).toStdString();
    }

    /// What a screen reader finds, as in "Inspector Level = Region: Track, Region, Region Defaults".
    std::string spokenBar() const {
        // Goes through the accessibility interface instead of the tab bar's own text, so that a
        // bar which draws the right levels but announces others fails here even when shownBar() is
        // right.
        QAccessibleInterface& bar = *QAccessible::queryAccessibleInterface(&tabs());
        QStringList levels;
        for (int level = 0; level < bar.childCount(); ++level)
            levels.append(bar.child(level)->text(QAccessible::Name));
        return accessibleName(tabs()) + " = " + accessibleValue(tabs()) + ": " + levels.join(", ").toStdString();
    }
};

TEST_F(SongWindowJourney, Levels) {
    select("Keys");
    select("Gtr");
    EXPECT_EQ(shownBar(), "Track [Region] Region Defaults: Gtr");
    // A trailing colon in sections() marks an open section. Here only Quantize is open, and
    // toggle("General") would turn "General" into "General:". The prepare() helpers further down
    // rely on the same mark.
    EXPECT_EQ(sections(), (Names{"General", "Quantize:", "Fade Start", "Fade End", "Details"}));

    click(find(window(), "hierarchyUp"));
    EXPECT_EQ(shownBar(), "[Track] Region Region Defaults: Guitar");
    EXPECT_EQ(spokenBar(), "Inspector Level = Track: Track, Region, Region Defaults");
    EXPECT_FALSE(find(window(), "hierarchyUp").isEnabled());
    clickLevel(1);
    EXPECT_EQ(shownBar(), "Track [Region] Region Defaults: Gtr");

    // The levels must also work for assistive tools: each child of the bar can be pressed, reports
    // itself as selected, and is found from a point. childAt() takes screen coordinates, hence the
    // mapping to global ones.
    QAccessibleInterface& bar = *QAccessible::queryAccessibleInterface(&tabs());
    bar.child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(spokenBar(), "Inspector Level = Track: Track, Region, Region Defaults");
    bar.child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(bar.child(1)->state().selected);
    const QPoint third = tabs().mapToGlobal(tabs().tabRect(2).center());
    EXPECT_EQ(bar.indexOfChild(bar.childAt(third.x(), third.y())), 2);

    // This leaves no region selected, so the Region level goes and the bar falls to Region
    // Defaults. Defaults have a loop row but no name row, which the last two checks tell apart.
    press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownBar(), "Track [Region Defaults]: Audio");
    EXPECT_EQ(spokenBar(), "Inspector Level = Region Defaults: Track, Region Defaults");
    toggle("General");
    EXPECT_TRUE(findShowing(pane(), "loop"));
    EXPECT_FALSE(findShowing(pane(), "name"));
}

TEST_F(SongWindowJourney, TakesShareTheRegionsSectionsButHaveNoDetails) {
    toggle("General");
    select("Verse");
    EXPECT_EQ(shownBar(), "Track [Take Folder] Region Defaults: Verse");
    select("Verse Take 2");
    EXPECT_EQ(shownBar(), "Track Take Folder [Take] Region Defaults: Verse Take 2");
    EXPECT_EQ(sections(), (Names{"General:", "Quantize:", "Fade Start", "Fade End"}));
    EXPECT_FALSE(find(window(), "hierarchyPin").isEnabled());
    select("Gtr");
    EXPECT_EQ(sections(), (Names{"General:", "Quantize:", "Fade Start", "Fade End", "Details"}));
}

// With the Region level pinned, going to a track lands on Region Defaults, the nearest level that
// a track without a selected region has. Releasing the pin moves the bar to Track, where an
// unpinned selection of Piano belongs.
TEST_F(SongWindowJourney, Pin) {
    click(find(window(), "hierarchyPin"));
    select("Piano");
    EXPECT_EQ(shownBar(), "Track [Region Defaults]: MIDI");
    EXPECT_TRUE(accessibleState(find(window(), "hierarchyPin")).checked);
    performAccessibleAction(find(window(), "hierarchyPin"), QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(shownBar(), "[Track] Region Defaults: Piano");
}

// Grouping puts a new level in front, so position 0 now means Group. Undo then removes the very
// level that is shown and pinned: the bar has to fall back to Track and let go of the pin, since
// there is nothing left for it to hold.
TEST_F(SongWindowJourney, TheGroupLevelFollowsTheGroupsThroughUndo) {
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(shownBar(), "Group Track [Region] Region Defaults: Gtr");
    clickLevel(0);
    EXPECT_EQ(shownBar(), "[Group] Track Region Region Defaults: ");
    click(find(window(), "hierarchyPin"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shownBar(), "[Track] Region Region Defaults: Guitar");
    EXPECT_FALSE(accessibleState(find(window(), "hierarchyPin")).checked);
}

TEST_F(SongWindowJourney, TheKeyboardSelectsDeletesAndReachesTheInspector) {
    select("Gtr");
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(shownBar(), "Track [Region] Region Defaults: 2 Regions");
    // With Control held, the arrow moves the focus back to Gtr without touching the selection, and
    // Space then takes Gtr out of it. Of the two regions selected before, only Gtr Solo remains.
    press(Qt::Key_Left, Qt::ControlModifier);
    press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(accessibleState(tile("Gtr")).selected);
    EXPECT_TRUE(accessibleState(tile("Gtr Solo")).selected);

    press(Qt::Key_Right);
    press(Qt::Key_Delete);
    EXPECT_EQ(song().idOf("Gtr Solo"), 0);
    EXPECT_EQ(shownBar(), "Track [Region Defaults]: Audio");
    press(Qt::Key_Down);
    EXPECT_EQ(shownBar(), "[Track] Region Defaults: Vocals");

    QWidget& start = *QApplication::focusWidget();
    std::vector<std::string> stops;
    // Tabs on until the focus is back where it began, noting the name of each stop. The limit of
    // 30 ends the walk if the chain never comes back, and the check after it then prints the
    // stops.
    for (press(Qt::Key_Tab); !start.hasFocus() && stops.size() < 30; press(Qt::Key_Tab))
        stops.push_back(accessibleName(*QApplication::focusWidget()));
    EXPECT_TRUE(start.hasFocus()) << testing::PrintToString(stops);
    const auto levels = std::ranges::find(stops, "Inspector Level");
    // Needs the level bar itself and three stops after it. If the bar was not found, levels equals
    // end() and the difference is 0, so the test stops here before levels + 4 could run past the
    // end.
    ASSERT_GE(stops.end() - levels, 4);
    EXPECT_THAT(std::vector(levels + 1, levels + 4), testing::ElementsAre("Pin this level", "General", "Name"));
}

TEST_F(SongWindowJourney, DeletingATakeLeavesItsFolderAndTheOtherTakes) {
    // Answers "no folder" for a missing folder, so that it can't be mistaken for a folder with no
    // takes. The early return also keeps region() from dereferencing a failed lookup.
    const auto takesOf = [this](const char* folder) {
        if (song().idOf(folder) == 0)
            return Names{"no folder"};
        Names names;
        for (const Region& take : region(folder).takes)
            names.push_back(take.name);
        return names;
    };
    const Song before = song();
    select("Bridge Take 1");
    press(Qt::Key_Delete);
    EXPECT_THAT(takesOf("Bridge"), testing::ElementsAre("Bridge Take 2"));
    EXPECT_EQ(shownBar(), "Track [Take Folder] Region Defaults: Bridge");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(song(), before);

    select("Verse Take 3");
    // The same deletion by way of the Edit menu. The action is found by its text, in which the
    // ampersand marks the mnemonic, so a changed label or mnemonic means that nothing is triggered
    // and the check on Verse fails.
    for (QAction* action : window().editMenu().actions()) {
        if (action->text() == "&Delete")
            action->trigger();
    }
    settle();
    EXPECT_THAT(takesOf("Verse"), testing::ElementsAre("Verse Take 1", "Verse Take 2"));

    // The last take leaves its folder empty and selected, so that a second Delete removes the folder.
    select("Bridge Take 1");
    press(Qt::Key_Delete);
    select("Bridge Take 2");
    press(Qt::Key_Delete);
    EXPECT_THAT(takesOf("Bridge"), testing::IsEmpty());
    press(Qt::Key_Delete);
    EXPECT_EQ(song().idOf("Bridge"), 0);
    EXPECT_EQ(song().idOf("Verse"), before.idOf("Verse"));
}

TEST_F(SongWindowJourney, ATakeThatUndoBringsBackIsReadInItsPlace) {
    const Names before = spokenTiles("Arrangement");
    // Makes sure that the takes are read out at all; without them the comparisons below could hold
    // while saying nothing about takes.
    ASSERT_THAT(before, testing::IsSupersetOf({"Verse Take 1", "Verse Take 2", "Verse Take 3", "Bridge Take 2"}));
    // Neither take is the last in its folder: one is the middle of three, the other the first of
    // two. A take that undo put back at the end would therefore change the reading order and fail.
    for (const char* take : {"Verse Take 2", "Bridge Take 1"}) {
        select(take);
        press(Qt::Key_Delete);
        press(Qt::Key_Z, Qt::ControlModifier);
        settle();
        EXPECT_EQ(spokenTiles("Arrangement"), before) << take;
    }
}

TEST_F(SongWindowJourney, GoingBackAndForthBuildsAndLeaksNothing) {
    // Returns the pane's widgets as pointers along with the number of live subscriptions.
    // Comparing pointers catches a widget that was replaced by an equal one, which a mere count
    // would miss. The first round may still build pages; the second must find everything in place.
    const auto visitAll = [&] {
        for (const char* name : {"Keys", "Piano", "Verse Take 1", "Riff", "Gtr"}) {
            window().select(name);
            settle();
        }
        return std::pair(pane().findChildren<QWidget*>(), Subscription::liveCount());
    };
    const auto first = visitAll();
    EXPECT_TRUE(visitAll() == first);
}

TEST_F(SongWindowJourney, OpenSectionsAreTheSameAfterARestart) {
    // Quantize starts open and Details closed, so the toggles flip both away from their defaults,
    // as the click on Fade End does below. A window that merely came up with the defaults would
    // fail the last check.
    toggle("Quantize");
    toggle("Details");
    EXPECT_TRUE(QFile::exists(SectionStateFile::path()));
    // The window is closed before the queue turns.
    find<QAbstractButton>(find(pane(), "fadeEnd"), "header").click();
    reopen("region");
    EXPECT_EQ(sections(), (Names{"General", "Quantize", "Fade Start", "Fade End:", "Details:"}));
}

TEST_F(SongWindowJourney, ADamagedSectionFileGivesOneWarningAndTheDefaults) {
    toggle("Details");
    ASSERT_TRUE(QFile::resize(SectionStateFile::path(), 100));
    // Static because a message handler is a plain function pointer: the lambda can capture nothing
    // and reaches only static data. It is cleared since it would otherwise keep its contents if
    // the test ran again in the same process.
    static QStringList warnings;
    warnings.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.append(text); });
    reopen("region");
    // The former handler goes back before the first assertion that can leave the test, so a
    // failure can't leave this one installed for later tests. Filtering by file name then drops
    // unrelated messages.
    qInstallMessageHandler(previous);
    warnings = warnings.filter("inspector-sections.json");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_FALSE(warnings.front().contains('\n'));
    EXPECT_EQ(sections(), (Names{"General", "Quantize:", "Fade Start", "Fade End", "Details"}));
}

TEST_F(SongWindowJourney, TheFloatingInspectorFollowsTheMainWindow) {
    reopen("floating-inspector");
    auto& panel = dynamic_cast<InspectorPanel&>(*QApplication::activeWindow());
    EXPECT_EQ(panel.size(), QSize(350, 700));

    // Reopening left the floating panel active, so the main window is brought forward before
    // typing. The name contains an ampersand and tags, which would come out altered if either
    // field took them for a mnemonic or for markup.
    showWindow(window());
    click(find<QLineEdit>(pane(), "Name"));
    press(Qt::Key_A, Qt::ControlModifier);
    type("Lead & <b>Co</b>");
    press(Qt::Key_Return);
    EXPECT_EQ(find<QLineEdit>(panel, "Name").text(), "Lead & <b>Co</b>");

    // The panel's inspector is its own: it stays live while the main window shows a region, and leaves the label alone.
    select("Keys");
    EXPECT_EQ(find<QLineEdit>(panel, "Name").text(), "Piano");
    EXPECT_EQ(shownBar(), "Track [Region] Region Defaults: Keys");
}

TEST_F(SongWindowJourney, TheFloatingInspectorShowsAndPicksTheTracksColorAndIcon) {
    reopen("floating-inspector");
    auto& panel = dynamic_cast<InspectorPanel&>(*QApplication::activeWindow());
    auto& color = find<PropertyRow>(panel, "color");
    auto& icon = find<PropertyRow>(panel, "icon");
    EXPECT_EQ(accessibleValue(color), "Red");
    EXPECT_EQ(accessibleValue(icon), "Guitar");

    // The icon is picked with the mouse and the color with the keyboard, so both ways into a popup
    // are covered. The panel is shown again in between because the key press needs its row to have
    // the focus.
    click(icon, icon.controlRect().center());
    click(find(openPopup(), "Drum"));
    showWindow(panel);
    color.setFocus();
    press(Qt::Key_Space);
    click(find(openPopup(), "Pink"));
    EXPECT_EQ(accessibleValue(icon), "Drum");
    EXPECT_EQ(accessibleValue(color), "Pink");
    EXPECT_EQ(valueOf("icon"), "Drum");
    EXPECT_EQ(valueOf("color"), "Pink");
}

// A drag on Gtr's gain that is still held when each test begins. The constructor opens General
// first, since the row must be showing to be pressed, and then checks that the drag has exactly
// one undo group open.
struct InterruptedDrag : SongWindowJourney {
    InterruptedDrag() {
        toggle("General");
        held.emplace(row("gain"), controlOf("gain"));
        held->by(0, -30).by(0, -30);
        EXPECT_EQ(history->openGroupCount(), 1);
    }

    // Call this after the interruption. The song is copied only then, so what the drag had done up
    // to that point is accepted, while one more move and the release must change nothing, open no
    // group and leave neither a value display nor a popup.
    void expectItIsOver() {
        settle();
        EXPECT_EQ(history->openGroupCount(), 0);
        const Song before = song();
        held->by(0, -30).release();
        EXPECT_TRUE(song() == before);
        EXPECT_EQ(history->openGroupCount(), 0);
        EXPECT_EQ(find<QLabel>(window(), "valueDisplay").text(), "");
        EXPECT_FALSE(QApplication::activePopupWidget());
    }

    // Initialized before the constructor's body starts the drag. Sharing ownership lets a test
    // still ask this history after its window has been closed.
    std::shared_ptr<UndoHistory> history = window().history();
    // Optional because the drag can't be made until the constructor has opened the section that
    // holds its row.
    std::optional<Drag> held;
};

TEST_F(InterruptedDrag, ByAnotherRegion) {
    window().select("Gtr Solo");
    expectItIsOver();
    // Both moves of the drag form one undo step, so a single undo returns the gain to the 0.2 it
    // had at the start.
    history->undo();
    EXPECT_EQ(region("Gtr").volumeOffset, 0.2f);
}

TEST_F(InterruptedDrag, ByAnotherInspector) {
    window().select("Piano");
    expectItIsOver();
}

TEST_F(InterruptedDrag, ByDeletingTheRegion) {
    press(Qt::Key_Delete);
    expectItIsOver();
    // Here the undo takes back only the deletion. Gtr returns with the gain it was dragged to,
    // above 0.2, which shows that the drag was closed as a step of its own before the region went.
    history->undo();
    EXPECT_GT(region("Gtr").volumeOffset, 0.2f);
}

TEST_F(InterruptedDrag, ByClosingTheWindow) {
    reopen("region");
    EXPECT_EQ(history->openGroupCount(), 0);
}

/// The host changes the selection between the press and the first move, as it may at any moment. The press was
/// meant for what was selected then, so the rest of the gesture changes nothing.
struct InterruptedPress : SongWindowJourney {
    InterruptedPress() { toggle("General"); }

    /// Presses on the row, lets the host change the selection at once, and then drags and lets go.
    void pressThenDrag(const std::string& name, const std::function<void()>& changeSelection) {
        Drag held(row(name), controlOf(name));
        changeSelection();
        // Copied after the callback, so edits that the callback makes itself, such as key steps,
        // don't count against the drag that follows.
        before = song();
        held.by(0, -30).by(0, -30).release();
    }

    void expectNothingChanged() const {
        EXPECT_TRUE(song() == before);
        EXPECT_EQ(window().history()->openGroupCount(), 0);
        EXPECT_EQ(find<QLabel>(window(), "valueDisplay").text(), "");
    }

    ObjectID idOf(const char* name) const { return song().idOf(name); }

    Song before;
};

TEST_F(InterruptedPress, OnAValueReachesNeitherTheOldNorTheNewSelection) {
    // Replacing leaves only Gtr Solo selected, while toggling adds it to Gtr. The held press must
    // be dropped in both cases, although in the second its own region is still selected.
    for (const SelectionMode mode : {SelectionMode::replace, SelectionMode::toggle}) {
        SCOPED_TRACE(mode == SelectionMode::replace ? "replace" : "toggle");
        window().select("Gtr");
        pressThenDrag("qRange", [&] { window().document().selectRegion(idOf("Gtr Solo"), mode); });
        expectNothingChanged();
        EXPECT_EQ(region("Gtr Solo").qRange, 0);
    }
}

TEST_F(InterruptedPress, WithAKeyStepInsideItReachesNeitherTheOldNorTheNewSelection) {
    window().select("Gtr");
    pressThenDrag("qRange", [&] {
        // The step up and the step down take Q-Range from 0 to 1 and back while the mouse button
        // is down. They must not give the held press a new target once the selection changes.
        press(Qt::Key_Up);
        EXPECT_EQ(region("Gtr").qRange, 1);
        press(Qt::Key_Down);
        window().document().selectRegion(idOf("Gtr Solo"));
    });
    expectNothingChanged();
    EXPECT_EQ(region("Gtr").qRange, 0);
    EXPECT_EQ(region("Gtr Solo").qRange, 0);

    // Left alone, the press goes on to drag what it was pressed on.
    window().select("Gtr");
    // The counterpart with no change of selection: the drag still works after a key step. So the
    // zeros above come from the new selection and not from the key having ended the press.
    pressThenDrag("qRange", [] { press(Qt::Key_Down); });
    EXPECT_GT(region("Gtr").qRange, 1);
    EXPECT_EQ(region("Gtr Solo").qRange, 0);
}

TEST_F(InterruptedPress, BeforeATakeIsSelectedLeavesTheFolderAloneAndShowsTheTake) {
    window().select("Keys");
    const ObjectID take = region("Verse").takes.front().id;
    pressThenDrag("qRange", [&] { window().document().selectTake(take); });
    expectNothingChanged();
    // Read before reopening, to be compared with a window where the same take is selected with no
    // press under way. The ID is used in both windows, so the scene must give its takes the same
    // IDs each time. The final check rules out two equally empty lists.
    const Names shown = sections();
    reopen("region");
    window().document().selectTake(take);
    settle();
    EXPECT_EQ(shown, sections());
    EXPECT_THAT(shown, testing::Contains("Fade Start"));
}

TEST_F(InterruptedPress, OnAToggleDoesNotSwitchTheNewSelection) {
    // A toggle has no value to drag, so the risk lies in the release: it comes when Gtr Solo is
    // already shown and must mute neither region.
    Drag held(row("mute"), controlOf("mute"));
    window().select("Gtr Solo");
    held.release();
    EXPECT_FALSE(region("Gtr").muted);
    EXPECT_FALSE(region("Gtr Solo").muted);
}

TEST_F(InterruptedPress, AKeypadWithATypedEntryClosesWithoutIt) {
    click(row("qSwing"), controlOf("qSwing"));
    type("7");
    window().select("Gtr Solo");
    const Song after = song();
    // A keypad left open would write the entry into the new selection.
    EXPECT_FALSE(QApplication::activePopupWidget());
    // The expectation above doesn't end the test. If a keypad is open after all, Return commits
    // the 7, and the comparison with the song then tells whether it got through.
    if (QApplication::activePopupWidget())
        press(Qt::Key_Return);
    EXPECT_TRUE(song() == after);
    EXPECT_EQ(region("Gtr").qSwing, 50);
    EXPECT_EQ(region("Gtr Solo").qSwing, 50);
}

/// The host selects an object of another kind from a callback of its own, and a key that Qt already holds arrives
/// before the pane turns to the new inspector's page: it lands on the row of the page shown so far.
struct KeyOnThePageShownSoFar : SongWindowJourney {
    struct Case {
        std::string name;
        std::string from;
        // Gets the document as an argument instead of capturing it, because the list of cases is
        // static and outlives each window that reopen() replaces.
        std::function<void(SongDocument&)> select;
        std::string row;
        Qt::Key key;
        /// The first selection's level is pinned.
        bool pinned = false;
    };

    static const std::vector<Case>& cases() {
        const auto take = [](SongDocument& d) { d.selectTake(d.song().idOf("Verse Take 2")); };
        const auto region = [](SongDocument& d) { d.selectRegion(d.song().idOf("Gtr")); };
        static const std::vector<Case> all{
            {"Right on a region's Q-Range, then a take", "Gtr", take, "qRange", Qt::Key_Right},
            {"Down on a region's Q-Strength, then a take", "Gtr", take, "qStrength", Qt::Key_Down},
            {"Space on a region's Mute, then a take", "Gtr", take, "mute", Qt::Key_Space},
            {"Right on a take's Q-Range, then a region", "Verse Take 2", region, "qRange", Qt::Key_Right},
            {"Left on a take's Q-Strength, then a region", "Verse Take 2", region, "qStrength", Qt::Key_Left},
            {"Right on a pinned region's Q-Range, then a take", "Gtr", take, "qRange", Qt::Key_Right, true},
        };
        return all;
    }

    /// A new window on the case's first selection, with every section open.
    void prepare(const Case& c) {
        reopen("region");
        window().select(c.from);
        if (c.pinned)
            click(find(window(), "hierarchyPin"));
        for (const std::string& title : sections()) {
            if (!title.ends_with(':'))
                toggle(title);
        }
    }

    /// The sections of the new selection, when it is made with nothing under way.
    Names sectionsAfter(const Case& c) {
        // Leaves the window on the second selection, so a caller has to prepare the case again
        // before its real run.
        prepare(c);
        c.select(window().document());
        settle();
        return sections();
    }

    /// Focuses the case's row, lets the host change the selection, and sends the key at once, as Qt delivers one
    /// that is already queued.
    void changeThenPress(const Case& c, bool changes) {
        QWidget& focused = row(c.row);
        focused.setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_TRUE(focused.hasFocus());
        if (changes)
            c.select(window().document());
        // Sent to the window, not to the row, so that Qt hands it to whatever has the focus at
        // that moment. There must be no settle() between the change and this line: the pane would
        // turn its page first, and the situation under test would be gone.
        QTest::keyClick(focused.window()->windowHandle(), c.key);
    }

    int undoSteps() const { return window().history()->stack().count(); }
};

TEST_F(KeyOnThePageShownSoFar, ChangesNothingOnceTheHostSelectsAnotherKind) {
    for (const Case& c : cases()) {
        // Each case runs under both runners, and first with the selection left alone. That run
        // proves that the key does change the song by one undo step; without it, a key that did
        // nothing at all would pass the real check.
        for (const auto& run : {runSteps, inRunningEventLoop}) {
            const std::string where = run == inRunningEventLoop ? ", in the event loop" : "";
            {
                SCOPED_TRACE(c.name + ", left alone" + where);
                prepare(c);
                const Song before = song();
                const int steps = undoSteps();
                run({[&] { changeThenPress(c, false); }, [] {}});
                settle();
                EXPECT_FALSE(song() == before) << "The key did nothing";
                EXPECT_EQ(undoSteps(), steps + 1);
            }
            SCOPED_TRACE(c.name + where);
            const Names expected = sectionsAfter(c);
            prepare(c);
            const Song before = song();
            const int steps = undoSteps();
            run({[&] { changeThenPress(c, true); }, [] {}, [] {}});
            settle();
            EXPECT_TRUE(song() == before) << "The key changed the song";
            EXPECT_EQ(undoSteps(), steps);
            EXPECT_EQ(window().history()->openGroupCount(), 0);
            EXPECT_EQ(sections(), expected);
        }
    }
}

/// An arrow key held on a row while the host selects another region of the same kind, so that the page stays.
struct HeldKey : SongWindowJourney {
    struct Case {
        std::string name;
        /// The row's identifier, and that of a field in it.
        std::vector<std::string> path;
        Qt::Key key;
        std::function<double(const Region&)> read;
        // What one key event adds to the value from read, sign included. The position is divided
        // by the ticks in a bar, so a step of one bar reads as 1 there too.
        double step;
    };

    static const std::vector<Case>& cases() {
        static const std::vector<Case> all{
            {"Right on Q-Range", {"qRange"}, Qt::Key_Right, [](const Region& r) { return r.qRange; }, 1},
            {"Down on Q-Strength", {"qStrength"}, Qt::Key_Down, [](const Region& r) { return r.qStrength; }, -1},
            {"Up on the position's bar",
             {"position", "Bar"},
             Qt::Key_Up,
             [](const Region& r) { return double(r.position) / ticksPerBar; },
             1},
        };
        return all;
    }

    QWidget& control(const Case& c) const {
        // The first name finds the row and each further one a widget inside the last: {"qRange"}
        // gives the row itself, {"position", "Bar"} the bar field in the position row. The path
        // must not be empty.
        QWidget* widget = &row(c.path.front());
        for (const std::string& name : c.path | std::views::drop(1))
            widget = &find(*widget, name);
        return *widget;
    }

    /// The key as the keyboard sends it, to the window that has the focus then: down, a repeat, or up.
    static std::function<void()> key(Qt::Key key, bool press, bool repeat) {
        // The focus is looked up when the step runs, not when it is built. Repeats therefore
        // follow the focus if it moves during the hold, as when a keypad closes.
        return [=] {
            QTest::simulateEvent(QApplication::focusWidget()->window()->windowHandle(), press, key, {}, {}, repeat);
        };
    }

    /// Holds the key with repeats where the focus is, lets the host select Gtr Solo, repeats, and lets go.
    Steps holdAcrossTheChange(Qt::Key held) {
        // Three key events come before the change, the press and two repeats, and two more repeats
        // come after it. The song and the undo count are noted in the same step as the change,
        // before a further repeat can arrive.
        const auto repeat = key(held, true, true);
        return {key(held, true, false),
                repeat,
                repeat,
                [this] {
                    window().document().selectRegion(song().idOf("Gtr Solo"));
                    changed = song();
                    stepsWhenChanged = undoSteps();
                },
                repeat,
                repeat,
                key(held, false, false)};
    }

    void prepare() {
        reopen("region");
        window().select("Gtr");
        for (const std::string& title : sections()) {
            if (!title.ends_with(':'))
                toggle(title);
        }
    }

    int undoSteps() const { return window().history()->stack().count(); }

    // Filled in by the step that changes the selection, so this and the count below mean something
    // only after those steps have run.
    Song changed;
    int stepsWhenChanged = 0;
};

TEST_F(HeldKey, StepsNothingMoreOnceTheHostSelectsAnotherRegion) {
    for (const Case& c : cases()) {
        for (const auto& run : {runSteps, inRunningEventLoop}) {
            SCOPED_TRACE(c.name + (run == inRunningEventLoop ? ", in the event loop" : ""));
            prepare();
            const double gtr = c.read(region("Gtr"));
            const double solo = c.read(region("Gtr Solo"));
            const int steps = undoSteps();
            control(c).setFocus(Qt::TabFocusReason);
            run(holdAcrossTheChange(c.key));
            settle();
            // The press and two repeats make three steps: Q-Range goes from 0 to 3, while
            // Q-Strength, with a step of -1, drops by 3. All three share one undo step, hence the
            // count of steps + 1.
            EXPECT_EQ(c.read(region("Gtr")), gtr + 3 * c.step) << "The key did not step what it was held on";
            EXPECT_EQ(stepsWhenChanged, steps + 1);
            EXPECT_TRUE(song() == changed) << "The held key reached the new selection";
            EXPECT_EQ(undoSteps(), stepsWhenChanged);
            EXPECT_EQ(window().history()->openGroupCount(), 0);

            // A new press belongs to what is shown then.
            run({key(c.key, true, false), key(c.key, false, false)});
            settle();
            EXPECT_EQ(c.read(region("Gtr Solo")), solo + c.step);
            EXPECT_EQ(undoSteps(), stepsWhenChanged + 1);
        }
    }
}

// The keypad steps too. The host's change closes it, and the focus goes back to the row, where the repeats arrive.
TEST_F(HeldKey, InAKeypadStepsNothingOnceTheHostClosesIt) {
    for (const auto& run : {runSteps, inRunningEventLoop}) {
        SCOPED_TRACE(run == inRunningEventLoop ? "in the event loop" : "settled");
        prepare();
        // A copy, since region() refers into the song, and a reference would be compared with
        // itself.
        const Region solo = region("Gtr Solo");
        click(row("gain"), controlOf("gain"));
        ASSERT_TRUE(QApplication::activePopupWidget());
        run(holdAcrossTheChange(Qt::Key_Up));
        settle();
        EXPECT_GT(region("Gtr").volumeOffset, 0.2f) << "The keypad did not step";
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_TRUE(region("Gtr Solo") == solo) << "The held key reached the new selection";
        EXPECT_TRUE(song() == changed);
        EXPECT_EQ(undoSteps(), stepsWhenChanged);
    }
}

// Up on a section's header moves the focus to the row above, which the rest of the hold steps, as one undo step.
TEST_F(HeldKey, ThatMovesTheFocusToARowStepsItWithTheRest) {
    prepare();
    row("Fade Start").setFocus(Qt::TabFocusReason);
    const int steps = undoSteps();
    // The press only moves the focus from the header to Q-Range. The two repeats then step it from
    // 0 to 2, and they share a single undo step.
    runSteps({key(Qt::Key_Up, true, false), key(Qt::Key_Up, true, true), key(Qt::Key_Up, true, true),
              key(Qt::Key_Up, false, false)});
    EXPECT_TRUE(row("qRange").hasFocus());
    EXPECT_EQ(region("Gtr").qRange, 2);
    EXPECT_EQ(undoSteps(), steps + 1);
}

} // namespace
} // namespace zq::test
