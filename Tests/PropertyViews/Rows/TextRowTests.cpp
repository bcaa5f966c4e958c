/*
 * Types into the single-line field and the multi-line editor and checks when the text goes to the
 * host as a "text" request. A field's edit starts when it takes the focus and ends with Return or
 * on leaving; Escape holds back the commit until the text changes or Return is pressed. A request
 * changes the parameter here when a test's onRequest does so, which is why a field often shows
 * "Bass" again after sending. A menu, a popover or another window does not end the edit by itself,
 * and TextRowBesideAnotherWindow supplies such a window.
 */
#include "PropertyViews/Value/RowFixture.h"
#include "ZQApplication/PropertyViews/Text/MultiLineTextPropertyView.h"
#include "ZQApplication/PropertyViews/Text/TextPropertyView.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace zq::test {
namespace {

class TextRow : public RowFixture {
protected:
    // Gives a test its starting state: value "Bass", focus on another control, log empty. The
    // reference is into a row that the window owns, so it dies with window.reset().
    QLineEdit& showField(TextPropertyOptions options = {}) {
        parameter->setStringValue("Bass");
        QLineEdit& field = show(new TextPropertyView("Name", parameter, requests, "name", std::move(options))).field();
        elsewhere->setFocus();
        settle();
        requests->taken();
        return field;
    }
};

// Commits on Tab and reports it as handled, which keeps the focus in the field; any other key goes
// on to the field's own handling.
struct TabHandler : TextPropertyKeyPressHandler {
    KeyPressResult handleKeyPress(const QKeyEvent& key, const std::string&, const std::string&,
                                  const std::function<void()>& commit) override {
        if (key.key() != Qt::Key_Tab)
            return KeyPressResult::ignored;
        commit();
        return KeyPressResult::handled;
    }
};

TEST_F(TextRow, AHandlerGetsTabAndAnIgnoredReturnCommitsWhatWasTyped) {
    QLineEdit& field = showField({.keyPressHandler = std::make_shared<TabHandler>()});
    click(field);
    type("A");
    press(Qt::Key_Tab);
    EXPECT_TRUE(field.hasFocus());
    type("B");
    press(Qt::Key_Return);
    // A click selects the whole text, so A replaces "Bass". The commit on Tab leaves the caret
    // after the A, and B is added to it instead of replacing it.
    EXPECT_EQ(requests->taken(), (Log{"text 1 A -1", "text 1 AB -1"}));
}

TEST_F(TextRow, TypingAfterEscapeArmsTheCommitAgain) {
    click(showField());
    press(Qt::Key_Escape);
    type("X");
    click(*elsewhere);
    EXPECT_EQ(requests->taken(), Log{"text 1 X -1"});
}

TEST_F(TextRow, KeysThatLeaveTheTextAsItIsLeaveEscapeInForce) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Insert, {}},
        {Qt::Key_F2, {}},
        {Qt::Key_Home, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
        // Nothing to take back where the caret stands.
        {Qt::Key_Delete, {}},
    };
    QLineEdit& field = showField();
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        click(field);
        type("Oops");
        press(Qt::Key_Escape);
        press(key, modifiers);
        // Some of these keys move the focus and others stay in the field. Where the focus is gone
        // the parameter's text is back already; else a Tab ends the edit, and either way nothing
        // may be sent.
        EXPECT_EQ(field.text(), field.hasFocus() ? "Oops" : "Bass") << "The typed text shows until the field is left";
        if (field.hasFocus())
            press(Qt::Key_Tab);
        EXPECT_EQ(field.text(), "Bass");
        EXPECT_EQ(requests->taken(), Log{});
    }
}

TEST_F(TextRow, KeysThatChangeTheTextAndReturnTakeEscapeBack) {
    struct Case {
        const char* name;
        std::function<void()> keys;
        const char* written;
    };
    // The last member is the text expected in the request: from "Oops", Backspace leaves "Oop",
    // Home and Delete leave "ops", and a copy pasted at the end gives "OopsOops". Return leaves
    // the text alone and still commits.
    const Case cases[] = {
        {"typing at the end", [] { press(Qt::Key_End), type("!"); }, "Oops!"},
        {"Backspace", [] { press(Qt::Key_Backspace); }, "Oop"},
        {"Delete", [] { press(Qt::Key_Home), press(Qt::Key_Delete); }, "ops"},
        {"cut", [] { press(Qt::Key_Left, Qt::ShiftModifier), press(Qt::Key_X, Qt::ControlModifier); }, "Oop"},
        {"paste",
         [] {
             press(Qt::Key_A, Qt::ControlModifier), press(Qt::Key_C, Qt::ControlModifier), press(Qt::Key_End),
                 press(Qt::Key_V, Qt::ControlModifier);
         },
         "OopsOops"},
        {"Return, with what is shown", [] { press(Qt::Key_Return); }, "Oops"},
    };
    QLineEdit& field = showField();
    requests->onRequest = [&] { parameter->setStringValue(field.text().toStdString()); };
    for (const auto& [name, keys, written] : cases) {
        SCOPED_TRACE(name);
        click(field);
        type("Oops");
        press(Qt::Key_Escape);
        keys();
        if (field.hasFocus())
            press(Qt::Key_Tab);
        EXPECT_EQ(requests->taken(), Log{std::string("text 1 ") + written + " -1"});
        parameter->setStringValue("Bass");
        settle();
    }
}

TEST_F(TextRow, TheModifierPressedBeforeTabLeavesEscapeInForceToo) {
    const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers> modifiers[] = {
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier},
        {"Control", Qt::Key_Control, Qt::ControlModifier},
        {"Alt", Qt::Key_Alt, Qt::AltModifier},
        {"Meta", Qt::Key_Meta, Qt::MetaModifier},
        {"Super", Qt::Key_Super_L, Qt::MetaModifier},
        {"right Super", Qt::Key_Super_R, Qt::MetaModifier},
        {"Hyper", Qt::Key_Hyper_L, Qt::MetaModifier},
        {"AltGr", Qt::Key_AltGr, Qt::GroupSwitchModifier},
        {"Mode switch", Qt::Key_Mode_switch, Qt::GroupSwitchModifier}};
    QLineEdit& field = showField();
    for (const auto& [name, key, modifier] : modifiers) {
        SCOPED_TRACE(name);
        click(field);
        type("Oops");
        press(Qt::Key_Escape);
        // Sent as it stands: these keys have no text.
        QTest::sendKeyEvent(QTest::Press, field.window()->windowHandle(), key, QString(), modifier);
        press(Qt::Key_Tab, modifier);
        // Tab with one of these modifiers may leave the focus where it was, so a click makes sure
        // that the edit ends.
        click(*elsewhere);
        EXPECT_EQ(requests->taken(), Log{});
    }
}

// The handler calls commit on Tab whether or not Escape came first, so the block has to sit behind
// that callback and not in the field's own keys. "A" stays on show, and the B added to it makes
// "AB" and lifts the block.
TEST_F(TextRow, AHandlersCommitSendsNothingAfterEscapeUntilTheUserTypesAgain) {
    QLineEdit& field = showField({.keyPressHandler = std::make_shared<TabHandler>()});
    click(field);
    type("A");
    press(Qt::Key_Escape);
    press(Qt::Key_Tab);
    EXPECT_EQ(field.text(), "A");
    EXPECT_EQ(requests->taken(), Log{});
    type("B");
    press(Qt::Key_Tab);
    EXPECT_EQ(requests->taken(), Log{"text 1 AB -1"});
}

TEST_F(TextRow, UntilItIsEditedTheFieldSpeaksTheParametersAccessibilityValue) {
    QLineEdit& field = showField();
    parameter->setAccessibilityValue("Bass Guitar");
    EXPECT_EQ(accessibleValue(field), "Bass Guitar");
    // The string value stays "Bass" while the spoken value is "Bass Guitar". The value and the
    // text interface are two ways to read the field, and both have to switch to the typed text
    // while an edit goes on.
    QAccessibleTextInterface& text = *QAccessible::queryAccessibleInterface(&field)->textInterface();
    EXPECT_EQ(text.text(0, -1), "Bass Guitar");
    EXPECT_EQ(field.accessibleDescription(), "");

    click(field);
    type("Lead");
    EXPECT_EQ(accessibleValue(field), "Lead");
    EXPECT_EQ(text.text(0, -1), "Lead");
    EXPECT_EQ(text.cursorPosition(), 4);
    click(*elsewhere);
    EXPECT_EQ(accessibleValue(field), "Bass Guitar");
}

TEST_F(TextRow, ItsMenuKeepsTheEditGoingUnlessTheFocusMovesOnBehindIt) {
    QLineEdit& field = showField();
    click(field);
    type("X");
    rightClick(field);
    EXPECT_EQ(requests->taken(), Log{});
    // Moves the focus while the menu is still up, so that on closing it does not come back to the
    // field and the edit has to end.
    elsewhere->setFocus();
    openPopup().close();
    EXPECT_EQ(requests->taken(), Log{"text 1 X -1"});

    // A popover that takes the focus, and hands it on to another control as it closes.
    click(field);
    type("Y");
    QWidget popover(window.get(), Qt::Popup);
    auto* inside = new QLineEdit(&popover);
    popover.show();
    inside->setFocus(Qt::PopupFocusReason);
    settle();
    EXPECT_EQ(requests->taken(), Log{});
    // The order matters: the focus goes to the other control while the popover is still open, so
    // the field does not get it back and must notice that its edit is over.
    elsewhere->setFocus(Qt::PopupFocusReason);
    popover.hide();
    settle();
    EXPECT_EQ(requests->taken(), Log{"text 1 Y -1"});
}

// A command may change the selection, so what was typed goes first, to what was selected, and the edit goes on. The
// pop-up menus of a pane's rows are no commands; the chord popover's journeys show what they do.
TEST_F(TextRow, ACommandFromAMenuOrByItsShortcutGetsWhatWasTypedFirst) {
    QLineEdit& field = showField();
    Log sentBeforeTheCommand;
    QAction deselect("Deselect");
    deselect.setShortcut(QKeySequence("Ctrl+Shift+A"));
    window->addAction(&deselect);
    // Takes the log at the moment the command runs, which records what had been sent by then, and
    // afterwards changes the value as a command that selects another object would.
    QObject::connect(&deselect, &QAction::triggered, [&] {
        sentBeforeTheCommand = requests->taken();
        parameter->setStringValue("Drums");
    });
    QMenuBar bar;
    QMenu& menu = *bar.addMenu("Edit");
    menu.addAction(&deselect);
    const auto pickFromTheMenu = [&] {
        menu.popup(window->mapToGlobal(QPoint(10, 10)));
        settle();
        menu.setActiveAction(&deselect);
        QTest::keyClick(&menu, Qt::Key_Return);
        // As the desktop does once a popup has closed.
        window->activateWindow();
        settle();
    };

    click(field);
    type("X");
    pickFromTheMenu();
    EXPECT_EQ(sentBeforeTheCommand, Log{"text 1 X -1"});
    EXPECT_TRUE(field.hasFocus());
    EXPECT_EQ(field.text(), "Drums");

    parameter->setStringValue("Bass");
    settle();
    type("Y");
    press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sentBeforeTheCommand, Log{"text 1 Y -1"});

    // After Escape there is nothing to hand on.
    parameter->setStringValue("Bass");
    settle();
    type("Z");
    press(Qt::Key_Escape);
    pickFromTheMenu();
    // The command did run: it put an empty log in place of the "Y" entry left from the round
    // before.
    EXPECT_EQ(sentBeforeTheCommand, Log{});
    press(Qt::Key_Tab);
    EXPECT_EQ(requests->taken(), Log{});

    // The notes editor hands on what was typed too.
    QWidget& editor = show(new MultiLineTextPropertyView(parameter, requests, "notes", "Notes", nullptr));
    window->addAction(&deselect);
    click(editor);
    // The caret stands at the end here and nothing is selected, so the mark is added to "Drums",
    // the value the last command left.
    type("!");
    pickFromTheMenu();
    EXPECT_EQ(sentBeforeTheCommand, Log{"text 1 Drums! -1"});
}

// In both halves the parameter moves on in mid-edit, first by a new text and then by being hidden.
// What was typed was meant for the old state, so it is dropped, not sent.
TEST_F(TextRow, TypingNeverReachesTheNextSelection) {
    QLineEdit& field = showField();
    click(field);
    type("X");
    parameter->setStringValue("Drums");
    elsewhere->setFocus();
    settle();
    EXPECT_EQ(field.text(), "Drums");

    click(field);
    type("Y");
    parameter->isVisible = false;
    settle();
    EXPECT_EQ(requests->taken(), Log{});
}

TEST_F(TextRow, AnUndoThatComesBeforeTheRefreshIsShown) {
    QLineEdit& field = showField();
    // The request stores "X" and the undo puts "Bass" back before settle(). The refresh then sees
    // the value from before the edit, so a field that waited for a different value would go on
    // showing "X".
    requests->onRequest = [this] { parameter->setStringValue("X"); };
    click(field);
    type("X");
    elsewhere->setFocus();
    parameter->setStringValue("Bass");
    settle();
    EXPECT_EQ(field.text(), "Bass");
}

TEST_F(TextRow, AnUntouchedEditingTextIsCommitted) {
    // The row shows the first parameter's "Bass" but edits the second's text "9". Leaving it
    // untouched still sends 9, to parameter 1.
    QLineEdit& field = showField({.parameterWithTextForEditing = second});
    click(field);
    EXPECT_EQ(field.selectedText(), "9");
    click(*elsewhere);
    EXPECT_EQ(requests->taken(), Log{"text 1 9 -1"});
    EXPECT_EQ(field.text(), "Bass");
}

TEST_F(TextRow, TheCallerCanFocusItReadItAndResetIt) {
    const auto focus = std::make_shared<FocusViewModel>();
    const auto text = std::make_shared<TextPropertyViewModel>("stale");
    const Signal<> reset;
    QLineEdit& field = showField(
        {.focusViewModel = focus, .forceUpdatePublisher = reset, .focusOnUpdate = true, .textViewModel = text});
    EXPECT_EQ(text->text(), "Bass");

    focus->isFocused = true;
    settle();
    type("X");
    EXPECT_EQ(text->text(), "X");
    reset.send();
    settle();
    EXPECT_EQ(field.selectedText(), "Bass");

    // Now the field has no focus and isFocused is not set again, so it is focusOnUpdate that
    // brings the focus back.
    click(*elsewhere);
    reset.send();
    settle();
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(TextRow, ACommitMayDestroyTheRow) {
    QLineEdit& field = showField();
    // Runs inside the commit and deletes the field, so the rest of the commit must not touch it.
    // Nor may the test: the reference dangles after enter().
    requests->onRequest = [this] { window.reset(); };
    enter(field, "X");
    EXPECT_EQ(requests->taken(), Log{"text 1 X -1"});
}

TEST_F(TextRow, TheEditorSendsOnLeavingUnlessItIsMixedAndUntouched) {
    const auto focus = std::make_shared<FocusViewModel>();
    focus->isFocused = true;
    QWidget& editor = show(new MultiLineTextPropertyView(parameter, requests, "notes", "Notes", focus));
    EXPECT_TRUE(editor.hasFocus());
    EXPECT_FALSE(focus->isFocused());
    press(Qt::Key_Tab);
    // An untouched single value is sent on leaving; an untouched mixed one is not, as that would
    // ask for "*" in place of the differing values.
    EXPECT_EQ(requests->taken(), Log{"text 1 0 -1"});

    parameter->hasMixedValue = true;
    parameter->setStringValue("*");
    click(editor);
    click(*elsewhere);
    EXPECT_EQ(requests->taken(), Log{});

    click(editor);
    type("a");
    // Unlike the field, the editor writes to the parameter as the user types and sends the request
    // on leaving.
    EXPECT_EQ(parameter->stringValue(), "*a");
    click(*elsewhere);
    EXPECT_EQ(requests->taken(), Log{"text 1 *a -1"});
}

// Another window, a menu or a popup only borrows the focus.
class TextRowBesideAnotherWindow : public TextRow {
protected:
    void SetUp() override {
        other = shown(new QPushButton("Other"), {100, 40});
        // The signal comes at the start of a click, and from Space as well as the mouse, so this
        // holds what was sent by the time the other window reacts.
        QObject::connect(other.get(), &QPushButton::pressed, [this] { sentBeforeTheClick = requests->taken(); });
    }

    void visitTheOtherWindow() {
        other->activateWindow();
        settle();
    }

    void comeBack() {
        window->activateWindow();
        settle();
    }

    std::unique_ptr<QPushButton> other;
    Log sentBeforeTheClick;
};

TEST_F(TextRowBesideAnotherWindow, TheFieldGoesOnEditingAcrossAVisit) {
    QLineEdit& field = showField();
    click(field);
    type("Oo");
    for (int visit = 0; visit < 3; ++visit) {
        visitTheOtherWindow();
        EXPECT_FALSE(field.hasFocus());
        EXPECT_EQ(field.text(), "Oo");
        comeBack();
    }
    EXPECT_TRUE(field.hasFocus());
    // The caret is where it was: had coming back selected the text, "ps" would replace "Oo" and
    // the request would read "ps".
    type("ps");
    EXPECT_EQ(requests->taken(), Log{});
    press(Qt::Key_Tab);
    EXPECT_EQ(requests->taken(), Log{"text 1 Oops -1"});

    // Escape also holds across a visit.
    click(field);
    type("X");
    press(Qt::Key_Escape);
    visitTheOtherWindow();
    comeBack();
    press(Qt::Key_Tab);
    EXPECT_EQ(requests->taken(), Log{});
}

TEST_F(TextRowBesideAnotherWindow, TheEditEndsBeforeAClickOrAKeyElsewhereCanChangeTheSelection) {
    QLineEdit& field = showField();
    click(field);
    type("X");
    visitTheOtherWindow();
    click(*other);
    EXPECT_EQ(sentBeforeTheClick, Log{"text 1 X -1"});
    EXPECT_EQ(field.text(), "Bass");

    // Back in the field, a new edit begins; coming back with the focus on another field leaves it.
    comeBack();
    EXPECT_EQ(field.selectedText(), "Bass");
    type("Y");
    visitTheOtherWindow();
    // Moves the focus inside the window while it is inactive, so on coming back the field does not
    // get it and the edit ends there.
    elsewhere->setFocus();
    comeBack();
    EXPECT_EQ(requests->taken(), Log{"text 1 Y -1"});

    // A key there ends it too, but not a modifier on its way to a shortcut.
    click(field);
    type("Z");
    visitTheOtherWindow();
    QTest::keyPress(other->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyRelease(other->windowHandle(), Qt::Key_Shift);
    EXPECT_EQ(requests->taken(), Log{});
    press(Qt::Key_Space);
    EXPECT_EQ(sentBeforeTheClick, Log{"text 1 Z -1"});
}

TEST_F(TextRowBesideAnotherWindow, AFieldWhoseWindowClosesIsLeft) {
    QLineEdit& field = showField();
    click(field);
    type("X");
    window->hide();
    settle();
    EXPECT_EQ(requests->taken(), Log{"text 1 X -1"});
    EXPECT_EQ(field.text(), "Bass");
}

TEST_F(TextRowBesideAnotherWindow, TheEditorSendsNothingForAVisitAndTheEditGoesOn) {
    QWidget& editor = show(new MultiLineTextPropertyView(parameter, requests, "notes", "Notes", nullptr));
    click(editor);
    // This editor sends even untouched text on leaving, so a visit taken for leaving would show up
    // in the log at once.
    for (int visit = 0; visit < 10; ++visit) {
        visitTheOtherWindow();
        comeBack();
    }
    EXPECT_TRUE(editor.hasFocus());
    EXPECT_EQ(requests->taken(), Log{});
    type("a");
    visitTheOtherWindow();
    comeBack();
    EXPECT_EQ(requests->taken(), Log{});
    press(Qt::Key_Tab);
    EXPECT_EQ(requests->taken(), Log{"text 1 0a -1"});

    click(editor);
    visitTheOtherWindow();
    click(*other);
    EXPECT_EQ(sentBeforeTheClick, Log{"text 1 0a -1"}) << "Leaving it sends, changed or not";
}

} // namespace
} // namespace zq::test
