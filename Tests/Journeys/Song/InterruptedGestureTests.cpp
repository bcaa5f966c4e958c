#include "Journeys/SongJourney.h"
#include "ZQApplication/Inspectors/OrrinOS/InspectorPanel.h"

#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

#include <ranges>

namespace zq::test {
namespace {

using namespace example;

// Whatever the user began on a row before the host changed the selection must change nothing once that change is
// made: neither the song nor the undo history, and no menu or popover may stay open for the old selection.

struct InterruptedGesture;
using Step = std::function<void(InterruptedGesture&)>;

enum class Inspector { pane, floating };

/// How a gesture starts on a row, and how the user would go on with it.
enum class Kind {
    /// Press on a box, then drag and release.
    drag,
    /// Press on a toggle or picker row, then release.
    press,
    /// Open a menu, then pick another entry.
    menu,
    /// Open a picker, then pick the tile `tile`.
    picker,
    /// Open the keypad and type digits, then press Return.
    keypad,
};

bool opensPopup(Kind kind) {
    return kind == Kind::menu || kind == Kind::picker || kind == Kind::keypad;
}

struct Gesture {
    std::string name;
    Inspector inspector;
    Step select;
    Kind kind;
    /// The row's identifier, and that of a field in it.
    std::vector<std::string> path;
    std::string tile{};
};

struct SelectionChange {
    std::string name;
    std::function<void(SongDocument&)> make;
};

/// What the window shows for a selection.
struct Shown {
    std::vector<std::string> levels;
    std::vector<std::string> sections;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << testing::PrintToString(shown.levels) << " " << testing::PrintToString(shown.sections);
}

ObjectID chordNamed(const Song& song, const std::string& name) {
    const auto chord = std::ranges::find(song.chords, name, [](const Chord& each) { return each.harmony.name(); });
    if (chord == song.chords.end())
        throw std::runtime_error("No chord is named " + name);
    return chord->id;
}

struct InterruptedGesture : SongJourney {
    InterruptedGesture() : SongJourney("region") {}

    static Step selecting(std::string name) {
        return [name](InterruptedGesture& journey) { journey.window().select(name); };
    }

    static Step selectingChord(std::string name) {
        return
            [name](InterruptedGesture& journey) { journey.document().selectChord(chordNamed(journey.song(), name)); };
    }

    /// The track level of a selected region.
    static Step selectingTrackOf(std::string region) {
        return [region](InterruptedGesture& journey) {
            journey.window().select(region);
            click(find(journey.window(), "hierarchyUp"));
        };
    }

    SongDocument& document() const { return window().document(); }

    QWidget& inspector(Inspector which) const {
        if (which == Inspector::pane)
            return pane();
        // The panel is a window of its own, a child of the main window.
        for (QObject* child : window().children()) {
            if (auto* panel = dynamic_cast<InspectorPanel*>(child))
                return *panel;
        }
        throw std::runtime_error("No floating inspector is open");
    }

    /// Opens the window on the selection that the gesture starts from, with every section open.
    void prepare(const Gesture& gesture) {
        reopen(gesture.inspector == Inspector::pane ? "region" : "floating-inspector");
        gesture.select(*this);
        settle();
        QWidget& root = inspector(gesture.inspector);
        for (const std::string& title : sections(root)) {
            if (!title.ends_with(':'))
                toggle(title, root);
        }
    }

    Shown shown(Inspector which) const { return {levels(), sections(inspector(which))}; }

    /// What a window shows that makes the same change without a gesture under way.
    Shown shownAfter(const Gesture& gesture, const SelectionChange& change) {
        prepare(gesture);
        change.make(document());
        settle();
        return shown(gesture.inspector);
    }

    QWidget& target(const Gesture& gesture) const {
        QWidget* widget = &find(inspector(gesture.inspector), gesture.path.front());
        for (const std::string& name : gesture.path | std::views::drop(1))
            widget = &find(*widget, name);
        return *widget;
    }

    /// The middle of a row's control, or of a field.
    static QPoint pointIn(QWidget& widget) {
        const auto* row = dynamic_cast<PropertyRow*>(&widget);
        return row ? row->controlRect().center() : QPoint();
    }

    void start(const Gesture& gesture) {
        QWidget& widget = target(gesture);
        switch (gesture.kind) {
        case Kind::drag:
        case Kind::press:
            held.emplace(widget, pointIn(widget));
            break;
        case Kind::keypad:
            click(widget, pointIn(widget));
            type("5");
            break;
        case Kind::menu:
        case Kind::picker:
            click(widget, pointIn(widget));
            break;
        }
        EXPECT_EQ(QApplication::activePopupWidget() != nullptr, opensPopup(gesture.kind))
            << "The gesture did not start";
    }

    /// Goes on as the user would who has not noticed the change. A popup that closed is not there to pick from.
    void finish(const Gesture& gesture) {
        // A user sees whether the popup is still there.
        if (opensPopup(gesture.kind))
            settle();
        QWidget* popup = QApplication::activePopupWidget();
        switch (gesture.kind) {
        case Kind::drag:
            held->by(0, -30).by(0, -30);
            [[fallthrough]];
        case Kind::press:
            held->release();
            break;
        case Kind::keypad:
            if (popup)
                press(Qt::Key_Return);
            break;
        case Kind::menu:
            if (popup && markAnotherEntry(*popup))
                press(Qt::Key_Return);
            break;
        case Kind::picker:
            if (QWidget* tile = popup ? findShowing(*popup, gesture.tile) : nullptr)
                click(*tile);
            break;
        }
        held.reset();
    }

    /// Makes an entry other than the chosen one the active one, so that Return picks it.
    static bool markAnotherEntry(QWidget& popup) {
        auto& menu = dynamic_cast<QMenu&>(popup);
        for (QAction* action : menu.actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->isChecked() &&
                !action->menu()) {
                menu.setActiveAction(action);
                return true;
            }
        }
        ADD_FAILURE() << "The menu offers nothing else";
        return false;
    }

    /// The rest of the gesture changed nothing and left nothing open, and the inspector shows the new selection.
    void expectItIsOver(const Song& changed, Inspector which, const Shown& expected) {
        settle();
        EXPECT_TRUE(song() == changed) << "The rest of the gesture changed the song";
        EXPECT_EQ(window().history()->openGroupCount(), 0);
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_EQ(find<QLabel>(window(), "valueDisplay").text(), "");
        EXPECT_EQ(shown(which), expected);
    }

    /// The gesture as raw input, a step for each turn of the event loop, with the change between press and release.
    std::vector<std::function<void()>> stepsInOneLoop(const Gesture& gesture, const SelectionChange& change,
                                                      Song& changed) {
        QWidget& widget = target(gesture);
        for (QWidget* outer = widget.parentWidget(); outer; outer = outer->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(outer))
                area->ensureWidgetVisible(&widget);
        }
        settle();
        QWindow* window = widget.window()->windowHandle();
        const QPoint at =
            widget.mapTo(widget.window(), pointIn(widget).isNull() ? widget.rect().center() : pointIn(widget));
        const auto popup = [] { return QApplication::activePopupWidget(); };
        const auto changeIt = [&, this] {
            change.make(document());
            changed = song();
        };
        switch (gesture.kind) {
        case Kind::drag:
            return {[=] { QTest::mousePress(window, Qt::LeftButton, {}, at); }, changeIt,
                    [=] { QTest::mouseMove(window, at - QPoint(0, 30), 100); },
                    [=] { QTest::mouseMove(window, at - QPoint(0, 60), 100); },
                    [=] { QTest::mouseRelease(window, Qt::LeftButton, {}, at - QPoint(0, 60)); }};
        case Kind::menu:
            return {[=] { QTest::mouseClick(window, Qt::LeftButton, {}, at); }, changeIt,
                    [=] {
                        if (popup() && markAnotherEntry(*popup()))
                            QTest::keyClick(popup()->windowHandle(), Qt::Key_Return);
                    }};
        case Kind::keypad:
            return {[=] { QTest::mouseClick(window, Qt::LeftButton, {}, at); },
                    [=] { QTest::keyClick(popup()->windowHandle(), '5'); }, changeIt,
                    [=] {
                        if (popup())
                            QTest::keyClick(popup()->windowHandle(), Qt::Key_Return);
                    }};
        default:
            throw std::logic_error("Not needed in the event loop");
        }
    }

    std::optional<Drag> held;
};

const std::vector<SelectionChange>& selectionChanges() {
    using Mode = SelectionMode;
    static const std::vector<SelectionChange> changes{
        {"a region", [](SongDocument& d) { d.selectRegion(d.song().idOf("Gtr Solo")); }},
        {"a take", [](SongDocument& d) { d.selectTake(d.song().idOf("Verse Take 1")); }},
        {"a region in a cell", [](SongDocument& d) { d.selectRegionInCell(d.song().idOf("Riff")); }},
        {"a cell", [](SongDocument& d) { d.selectCell(d.song().idOf("Strum")); }},
        {"an empty cell", [](SongDocument& d) { d.selectEmptyCell(d.song().idOf("Guitar"), 1); }},
        {"a track", [](SongDocument& d) { d.selectTrack(d.song().idOf("Vocals")); }},
        {"a chord", [](SongDocument& d) { d.selectChord(chordNamed(d.song(), "Em")); }},
        {"a chord group", [](SongDocument& d) { d.selectChordGroup(d.song().chordGroups.front().id); }},
        {"toggle", [](SongDocument& d) { d.selectRegion(d.song().idOf("Gtr Solo"), Mode::toggle); }},
        {"deselect all", [](SongDocument& d) { d.deselectAll(); }},
        {"delete", [](SongDocument& d) { d.deleteSelection(); }},
    };
    return changes;
}

// No inspector of the song window has a note or time-signature row, a button row or a navigation row.
const std::vector<Gesture>& gestures() {
    using enum Kind;
    using G = InterruptedGesture;
    constexpr auto pane = Inspector::pane;
    constexpr auto floating = Inspector::floating;
    static const std::vector<Gesture> all{
        {"a value box", pane, G::selecting("Gtr"), drag, {"qRange"}},
        {"a cell's value box", pane, G::selecting("Riff"), drag, {"gain"}},
        {"a clock field", pane, G::selecting("Gtr"), drag, {"position", "Bar"}},
        {"a chord's clock field", pane, G::selectingChord("Dm7"), drag, {"position", "Bar"}},
        {"a track's range of notes", pane, G::selectingTrackOf("Keys"), drag, {"keyLimitLow"}},
        {"a toggle", pane, G::selecting("Gtr"), press, {"mute"}},
        {"a picker row", pane, G::selecting("Gtr"), press, {"color"}},
        {"a picker", pane, G::selecting("Gtr"), picker, {"color"}, "Pink"},
        {"a menu", pane, G::selecting("Gtr"), menu, {"speed"}},
        {"a cell's menu", pane, G::selecting("Riff"), menu, {"playMode"}},
        {"a keypad", pane, G::selecting("Gtr"), keypad, {"gain"}},

        {"a floating toggle (Q-Reference)", floating, G::selecting("Gtr"), press, {"qReference"}},
        {"a floating value box", floating, G::selecting("Keys"), drag, {"transpose"}},
        {"a floating range of notes", floating, G::selecting("Keys"), drag, {"keyLimitLow"}},
        {"a floating menu", floating, G::selecting("Gtr"), menu, {"freezeMode"}},
        {"a floating picker row", floating, G::selecting("Gtr"), press, {"icon"}},
        {"a floating picker", floating, G::selecting("Gtr"), picker, {"color"}, "Pink"},
        {"a floating keypad", floating, G::selecting("Keys"), keypad, {"transpose"}},
    };
    return all;
}

TEST_F(InterruptedGesture, ChangesNothingOnTheNewSelection) {
    for (const Gesture& gesture : gestures()) {
        {
            SCOPED_TRACE(gesture.name + ", left alone");
            prepare(gesture);
            const Song before = song();
            start(gesture);
            finish(gesture);
            // A picker row's click only opens the picker.
            EXPECT_TRUE(!(song() == before) || QApplication::activePopupWidget()) << "The gesture does nothing";
        }
        for (const SelectionChange& change : selectionChanges()) {
            SCOPED_TRACE(gesture.name + ", then the host selects " + change.name);
            const Shown expected = shownAfter(gesture, change);

            prepare(gesture);
            start(gesture);
            const Selection before = document().selection();
            change.make(document());
            ASSERT_NE(document().selection(), before);
            const Song changed = song();
            finish(gesture);
            expectItIsOver(changed, gesture.inspector, expected);
        }
    }
}

// Deferred deletions run in a running event loop in another order than in `settle()`.
TEST_F(InterruptedGesture, ChangesNothingInsideARunningEventLoop) {
    for (const char* name : {"a value box", "a menu", "a keypad"}) {
        const Gesture& gesture = *std::ranges::find(gestures(), name, &Gesture::name);
        {
            SCOPED_TRACE(gesture.name + ", left alone, in the event loop");
            prepare(gesture);
            const Song before = song();
            Song changed;
            inRunningEventLoop(stepsInOneLoop(gesture, {"nothing", [](SongDocument&) {}}, changed));
            EXPECT_FALSE(song() == before) << "The gesture does nothing";
        }
        for (const SelectionChange& change : selectionChanges()) {
            SCOPED_TRACE(gesture.name + ", then the host selects " + change.name + ", in the event loop");
            const Shown expected = shownAfter(gesture, change);

            prepare(gesture);
            Song changed;
            inRunningEventLoop(stepsInOneLoop(gesture, change, changed));
            expectItIsOver(changed, gesture.inspector, expected);
        }
    }
}

} // namespace
} // namespace zq::test
