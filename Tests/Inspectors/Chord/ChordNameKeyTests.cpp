/*
 * Sends key presses to the chord name field and compares two logs, the moves asked of the popover
 * and the text writes requested. Tab and Backtab step between chords, and Escape asks to close and
 * gives up what was typed until the text is edited again. Taking a log empties it, so a check
 * covers the keys since the one before.
 */
#include "PropertyViews/Value/RowFixture.h"
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverChordNameView.h"

namespace zq::test {
namespace {

struct ChordMoves final : ChordPopoverActionsDelegate {
    void moveToNextChord() override { log.emplace_back("next"); }
    void moveToPreviousChord() override { log.emplace_back("previous"); }
    // The field stays, so that the keys after Escape can be seen.
    void closePopover() override { log.emplace_back("close"); }
    void triggerPlayStop() override { log.emplace_back("play"); }

    Log taken() { return std::exchange(log, {}); }

    Log log;
};

class ChordNameKeys : public RowFixture {
protected:
    void SetUp() override {
        parameter->setStringValue("Dm7");
        auto handler = std::make_shared<ChordPopoverTextPropertyKeyPressHandler>(moves);
        field = &show(new TextPropertyView("Chord", parameter, requests, "chordName", {.keyPressHandler = handler}))
                     .field();
        // Focus goes elsewhere first so that the click really brings it into the field.
        elsewhere->setFocus();
        click(*field);
    }

    std::shared_ptr<ChordMoves> moves = std::make_shared<ChordMoves>();
    QLineEdit* field = nullptr;
};

// Shift+Tab may come as Tab with Shift or as Backtab, and both go back. Control or Alt on top
// turns the move forward.
TEST_F(ChordNameKeys, OnlyShiftAloneWithTabGoesBack) {
    // Qt names Shift+Tab Backtab, with Shift held, and leaves it so with Control or Alt held as well.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* move;
    };
    const Case cases[] = {
        {Qt::Key_Tab, {}, "next"},
        {Qt::Key_Tab, Qt::ShiftModifier, "previous"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "previous"},
        {Qt::Key_Backtab, {}, "previous"},
        {Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier, "next"},
        {Qt::Key_Backtab, Qt::ShiftModifier | Qt::AltModifier, "next"},
        {Qt::Key_Tab, Qt::ShiftModifier | Qt::ControlModifier, "next"},
        {Qt::Key_Tab, Qt::ControlModifier, "next"},
    };
    for (const auto& [key, modifiers, move] : cases) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        press(key, modifiers);
        EXPECT_EQ(moves->taken(), Log{move});
        // The handler uses the key up; left to Qt, Tab could move the focus to another widget.
        EXPECT_TRUE(field->hasFocus());
    }
    // Dm7 was not edited, so moving on writes nothing.
    EXPECT_EQ(requests->taken(), Log{});
}

TEST_F(ChordNameKeys, TabAfterEscapeMovesOnWithoutTheTypedName) {
    type("G7");
    press(Qt::Key_Escape);
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(moves->taken(), (Log{"close", "next", "next"}));
    EXPECT_EQ(requests->taken(), Log{});
    // The field still shows what was typed, though it was not sent.
    EXPECT_EQ(field->text(), "G7");

    // Deleting the 7 is an edit, so the name counts again: G7 becomes G9 and is sent once.
    press(Qt::Key_Backspace);
    type("9");
    press(Qt::Key_Tab);
    EXPECT_EQ(requests->taken(), Log{"text 1 G9 -1"});
    EXPECT_EQ(moves->taken(), Log{"next"});
}

TEST_F(ChordNameKeys, OnlyAKeyThatChangesTheNameTakesEscapeBack) {
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Home,   Qt::Key_End, Qt::Key_Up,
                            Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Insert, Qt::Key_F2};
    for (const Qt::Key key : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // With the text selected, typing replaces what the last round left.
        field->selectAll();
        type("G7");
        press(Qt::Key_Escape);
        press(key);
        press(Qt::Key_Tab);
        EXPECT_EQ(moves->taken(), (Log{"close", "next"}));
        EXPECT_EQ(requests->taken(), Log{});
    }

    field->selectAll();
    type("G7");
    press(Qt::Key_Escape);
    // End alone changes nothing; the ! after it does, so the whole of G7! is sent.
    press(Qt::Key_End);
    type("!");
    press(Qt::Key_Tab);
    EXPECT_EQ(requests->taken(), Log{"text 1 G7! -1"});
}

} // namespace
} // namespace zq::test
