/*
 * Edits regions through the inspector's rows and pop-ups, then checks both what the rows speak and
 * what the song stores. Many tests send undo or redo while a drag, keypad or picker is still
 * active, and expect the open control to follow the song without being replaced. The others cover
 * selections of several regions and the rows that each kind of region offers. Sections must be
 * open before their rows can be read, so tests toggle them first.
 */
#include "Journeys/SongJourney.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"

#include <ranges>

namespace zq::test {
namespace {

using namespace example;

// Starts with the General section open, since most tests work on its rows. The song() lookups go
// by the names in the scene.
struct RegionEditing : SongJourney {
    RegionEditing() : SongJourney("region") { toggle("General"); }

    // The name must exist in the scene, because the result of the search is dereferenced directly.
    // Tests call this again after an edit to read the current value.
    const Region& region(const char* name) const { return *findByID(song().regions, song().idOf(name)); }

    Names positionFields() const {
        Names fields;
        for (const char* field : {"Bar", "Beat", "Division", "Tick"})
            fields.push_back(accessibleValue(find(row("position"), field)));
        return fields;
    }
};

TEST_F(RegionEditing, ADragOfGainIsOneUndoStep) {
    EXPECT_EQ(valueOf("gain"), "6.0 dB");
    // Both moves belong to one press, so the single undo below must take back the whole 1.0 dB and
    // leave nothing more to undo.
    Drag(row("gain"), controlOf("gain")).by(0, -20, 500).by(0, -20, 500);
    EXPECT_EQ(valueOf("gain"), "7.0 dB");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(valueOf("gain"), "6.0 dB");
    EXPECT_FALSE(window().history()->stack().canUndo());
}

TEST_F(RegionEditing, UndoInMidDragEndsTheDrag) {
    EXPECT_EQ(valueOf("qSwing"), "50 %");
    Drag drag(row("qSwing"), controlOf("qSwing"));
    drag.by(0, -28, 1000);
    const std::string dragged = valueOf("qSwing");
    EXPECT_NE(dragged, "50 %");
    press(Qt::Key_Z, Qt::ControlModifier);
    // The button is still held after the undo. This move and the release must neither change the
    // value nor add a step, or the redo below could not bring back the dragged value as the last
    // step.
    drag.by(0, -28, 1000);
    drag.release();
    EXPECT_EQ(valueOf("qSwing"), "50 %");
    window().history()->redo();
    settle();
    EXPECT_EQ(valueOf("qSwing"), dragged);
    EXPECT_FALSE(window().history()->stack().canRedo());
}

TEST_F(RegionEditing, UndoAndRedoReachTheSongFromInsideTheKeypad) {
    click(row("qSwing"), controlOf("qSwing"));
    QWidget& keypad = openPopup();
    press(Qt::Key_Up);
    EXPECT_EQ(valueOf("qSwing"), "51 %");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(valueOf("qSwing"), "50 %");
    // The keypad's own field has to follow the undo too, not just the row behind it.
    EXPECT_EQ(accessibleValue(*keypad.focusWidget()), "50");
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(valueOf("qSwing"), "51 %");
    // Comparing addresses shows that the same keypad stayed open, rather than a new one having
    // taken its place.
    EXPECT_EQ(&openPopup(), &keypad);

    // The undo ended the edit, so the next step is a step of its own.
    press(Qt::Key_Up);
    // The value was 52 here. Had the two steps been merged, this undo would go back to 50 instead
    // of 51.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(valueOf("qSwing"), "51 %");
}

TEST_F(RegionEditing, AKeypadHoldingATypedEntryKeepsUndoAndRedoToItself) {
    click(row("qSwing"), controlOf("qSwing"));
    QWidget& keypad = openPopup();
    press(Qt::Key_Up);
    press(Qt::Key_7);
    // Redo must leave the typed 7 alone. The undo after it discards the 7 and shows the song's 51,
    // without taking back the step from 50 to 51.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(accessibleValue(*keypad.focusWidget()), "7");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(valueOf("qSwing"), "51 %");
    EXPECT_EQ(accessibleValue(*keypad.focusWidget()), "51");

    // With the entry taken back, the keys are the song's again.
    press(Qt::Key_Escape);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(valueOf("qSwing"), "50 %");
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(valueOf("qSwing"), "51 %");
}

// The one tile whose margin is tinted, unlike those of all the others.
std::string markedTile(QWidget& picker) {
    // Groups the tiles by the color of one pixel near the left edge, at half height. With one
    // marked tile there are exactly two groups, one of them holding a single name. No mark,
    // several marks or a third margin color give "none". The picker needs at least three tiles, or
    // both groups would hold one name.
    std::map<QRgb, std::vector<std::string>> byMargin;
    for (QAbstractButton* tile : picker.findChildren<QAbstractButton*>()) {
        const QImage image = tile->grab().toImage();
        byMargin[image.pixel(2, image.height() / 2)].push_back(tile->text().toStdString());
    }
    for (const auto& names : byMargin | std::views::values) {
        if (byMargin.size() == 2 && names.size() == 1)
            return names.front();
    }
    return "none";
}

TEST_F(RegionEditing, AnOpenColorPickerMarksTheColorThatUndoBringsBack) {
    const std::string before = valueOf("color");
    click(row("color"), controlOf("color"));
    EXPECT_EQ(markedTile(openPopup()), before);
    click(find(openPopup(), "Pink"));
    // Choosing a tile closes the picker, so it is opened again to have it on screen during the
    // undo.
    click(row("color"), controlOf("color"));
    QWidget& picker = openPopup();
    EXPECT_EQ(markedTile(picker), "Pink");

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(valueOf("color"), before);
    EXPECT_EQ(&openPopup(), &picker);
    EXPECT_EQ(markedTile(picker), before);
}

// The tiles of an open picker that a screen reader hears as checked. It hears every tile as one choice of the set.
std::vector<std::string> checkedTiles(QWidget& picker) {
    // Returns a list rather than the first match, so that a comparison with one name also fails
    // when a second tile is checked.
    std::vector<std::string> checked;
    for (QAbstractButton* tile : picker.findChildren<QAbstractButton*>()) {
        const QAccessibleInterface& spoken = *QAccessible::queryAccessibleInterface(tile);
        EXPECT_TRUE(spoken.role() == QAccessible::RadioButton && spoken.state().checkable) << accessibleName(*tile);
        if (spoken.state().checked)
            checked.push_back(spoken.text(QAccessible::Name).toStdString());
    }
    return checked;
}

TEST_F(RegionEditing, AnOpenPickerSpeaksTheTileThatUndoBringsBackAsChecked) {
    const struct {
        std::string_view scene;
        std::string row, before, chosen;
    } pickers[] = {{"region", "color", "Red", "Orange"}, {"track", "icon", "Guitar", "Drum"}};
    for (const auto& [scene, name, before, chosen] : pickers) {
        SCOPED_TRACE(name);
        // The fixture has already opened the region scene, so just the track's icon picker needs
        // another one.
        if (scene != "region")
            reopen(scene);
        click(row(name), controlOf(name));
        EXPECT_EQ(checkedTiles(openPopup()), Names{before});
        click(find(openPopup(), chosen));
        click(row(name), controlOf(name));
        QWidget& picker = openPopup();
        EXPECT_EQ(checkedTiles(picker), Names{chosen});

        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(valueOf(name), before);
        EXPECT_EQ(&openPopup(), &picker);
        EXPECT_EQ(checkedTiles(picker), Names{before});
        // The check moves back with the undo, but keyboard focus stays on the tile chosen before.
        EXPECT_EQ(accessibleName(*picker.focusWidget()), chosen);
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(checkedTiles(picker), Names{chosen});

        // A screen reader's press on the checked tile chooses it again and closes the picker, as a click does.
        const QPointer open = &picker;
        performAccessibleAction(find(picker, chosen), QAccessibleActionInterface::pressAction());
        // The picker may be hidden or already deleted by now. The QPointer turns null on deletion,
        // so both count as closed.
        EXPECT_FALSE(open && open->isVisible());
        EXPECT_EQ(valueOf(name), chosen);
        click(row(name), controlOf(name));
        // Pressing a checked tile must not uncheck it, so the reopened picker still has it
        // checked.
        EXPECT_EQ(checkedTiles(openPopup()), Names{chosen});
        press(Qt::Key_Escape);
    }
}

TEST_F(RegionEditing, OriginalTempoDoesNotDragButDoubles) {
    drag("originalTempo", 10);
    EXPECT_EQ(region("Gtr").originalTempo, 120'0000);
    click(row("originalTempo"), controlOf("originalTempo"));
    click(find(openPopup(), "× 2"));
    // The keypad stays open after doubling, so the test closes it before reading the row.
    openPopup().close();
    settle();
    EXPECT_EQ(valueOf("originalTempo"), "240.00 beats per minute");
}

TEST_F(RegionEditing, LockingGreysThePosition) {
    toggle("Details");
    EXPECT_EQ(rowsOf("Details"), (Names{"Position", "Length", "Lock Time Position"}));
    click(row("lock"), controlOf("lock"));
    // The lock disables the position's fields while the length stays editable.
    EXPECT_FALSE(find(row("position"), "Bar").isEnabled());
    EXPECT_TRUE(find(row("length"), "Bars").isEnabled());
}

TEST_F(RegionEditing, AMixedSelectionShowsWhatItsRegionsShare) {
    addToSelection("Keys");
    EXPECT_EQ(bar().label(), "2 Regions");
    // A colon after a title marks an open section, so Details is still closed here.
    EXPECT_EQ(sections(), (Names{"General:", "Quantize:", "Details"}));
    // Rows that Gtr has on its own, such as Gain, Fine Tune and Speed, drop out of the shared
    // list.
    EXPECT_EQ(rowsOf("General"), (Names{"Name", "Color", "Mute", "Loop", "Transpose", "Delay"}));
    EXPECT_THAT(valueOf("transpose"), testing::StartsWith(MixedValueView::accessibilityText()));

    drag("transpose", 3);
    click(row("mute"), controlOf("mute"));
    EXPECT_EQ(region("Gtr").transpose, 3);
    // The regions end 12 apart, so the drag shifts each from its own value instead of giving both
    // the same one. Mute, in contrast, sets one state for both.
    EXPECT_EQ(region("Keys").transpose, -9);
    EXPECT_TRUE(region("Gtr").muted && region("Keys").muted);
}

TEST_F(RegionEditing, AMixedPositionShowsTheDistanceWhileItIsDragged) {
    addToSelection("Keys");
    toggle("Details");
    const Names marks(4, MixedValueView::accessibilityText());
    EXPECT_EQ(positionFields(), marks);

    Drag bars(find(row("position"), "Bar"));
    bars.by(0, -5, 500);
    // With no common position to show, the fields give the distance moved so far, here one bar. On
    // release they return to the mixed mark, since the regions still lie a bar apart.
    EXPECT_EQ(positionFields(), (Names{"+1", "0", "0", "0"}));
    bars.release();
    EXPECT_EQ(positionFields(), marks);
    EXPECT_EQ(region("Gtr").position, ticksPerBar);
    EXPECT_EQ(region("Keys").position, 2 * ticksPerBar);
}

TEST_F(RegionEditing, EachKindShowsItsOwnRows) {
    EXPECT_EQ(rowsOf("General"), (Names{"Name", "Color", "Mute", "Loop", "Gain", "Transpose", "Fine Tune", "Delay",
                                        "Reverse", "Speed", "Ondra & Follow", "Original Tempo"}));

    select("Room");
    // Sections stay open when the selection changes, which is why the take further down has its
    // fade sections open without another toggle.
    for (const char* title : {"Fade Start", "Fade End", "Spatial Playback"})
        toggle(title);
    EXPECT_THAT(rowsOf("General"), testing::Contains("Follow Tempo"));
    EXPECT_EQ(rowsOf("Fade Start"), (Names{"Style", "Time", "Curve"}));
    EXPECT_EQ(rowsOf("Fade End"), (Names{"Style", "Time", "Type", "Curve"}));
    EXPECT_EQ(rowsOf("Spatial Playback"), (Names{"Format", "Voice Isolation", "Mode", "Ambience Removal"}));

    select("Pad");
    EXPECT_EQ(rowsOf("Quantize"), (Names{"Quantize", "Q-Swing", "Q-Strength", "Q-Range", "Q-AntiFlam", "Q-Velocity",
                                         "Q-Length", "Q-Algorithm"}));

    select("Steps");
    EXPECT_EQ(rowsOf("General"), (Names{"Name", "Color", "Mute", "Loop", "Velocity Offset", "Transpose", "Delay",
                                        "Pitch Source", "Dynamics", "Gate Time"}));

    select("Verse Take 2");
    EXPECT_EQ(sections(), (Names{"General:", "Quantize:", "Fade Start:", "Fade End:"}));
    drag("fineTune", 7);
    // The edit of a selected take is stored in that take, the second one of the region Verse.
    EXPECT_EQ(region("Verse").takes.at(1).fineTune, 7);
}

} // namespace
} // namespace zq::test
