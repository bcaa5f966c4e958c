/*
 * Works the gallery scene with mouse and keyboard and checks what the controls show, speak and
 * leave in the undo history. Each test gets a host window of its own, so values and undo steps
 * start afresh. Controls are looked up by name inside a column, "Normal" or "Mixed", as both
 * columns hold rows of the same names. Many tests count undo steps, because one gesture should
 * make one step.
 */
#include "ExampleHost/Scenes.h"
#include "Support/Widgets.h"
#include "ZQApplication/Controls/Scrubber.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"
#include "ZQApplication/PropertyViews/Value/BoxedTextView.h"
#include "ZQApplication/PropertyViews/Value/ScrubbableSelectionPropertyView.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

class Gallery : public testing::Test {
protected:
    void SetUp() override { showWindow(*window); }
    // Runs after each test, so a gesture that opens an undo group and does not close it fails
    // whichever test made it.
    void TearDown() override { EXPECT_EQ(window->history()->openGroupCount(), 0); }

    QWidget& control(const std::string& name, const std::string& column = "Normal") {
        return find(find(*window, column), name);
    }
    std::string value(const std::string& name) { return control(name).property("value").toString().toStdString(); }
    // The position in the undo stack, not its length: it goes down again with an Undo, while the
    // undone step stays there for Redo.
    int undoSteps() const { return window->history()->stack().index(); }
    // A point 20 pixels from the right edge and halfway down, where the tests below press to drag
    // a row or to open its keypad or picker.
    static QPoint trailingEdge(const QWidget& row) { return {row.width() - 20, row.height() / 2}; }

    std::string clock(const std::string& name, const std::string& column = "Normal") {
        std::string text;
        for (const char* field : {"Bar", "Beat", "Division", "Tick"})
            text += (text.empty() ? "" : " ") + accessibleValue(find(control(name, column), field));
        return text;
    }

    // Reads the second action of the context menu, so it depends on the order of that menu. The
    // state is read before Escape, which closes the menu so that the next click does not land on
    // it.
    bool canPasteInto(const std::string& name) {
        rightClick(find(control(name), "Bar"));
        const bool isEnabled = openPopup().actions().at(1)->isEnabled();
        press(Qt::Key_Escape);
        return isEnabled;
    }

    const std::unique_ptr<example::HostWindow> window = example::openScene("gallery");
};

TEST_F(Gallery, AValueIsDraggedUndoneAndTyped) {
    QWidget& row = control("transpose");
    // Moving up by 4 and then 8 pixels raises the value from 0 to 3, so 4 pixels count as one. The
    // single Undo after it goes back to 0, which shows that both moves share a step.
    Drag(row, trailingEdge(row)).by(0, -4).by(0, -8);
    EXPECT_EQ(value("transpose"), "3");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value("transpose"), "0");

    click(row, trailingEdge(row));
    for (const char* key : {"1", "2"})
        click(find(openPopup(), key));
    press(Qt::Key_Return);
    EXPECT_EQ(value("transpose"), "12");
}

TEST_F(Gallery, UndoInMidDragEndsTheDragOfEveryKindOfControl) {
    for (const char* name : {"Transpose", "Root Note", "Numerator", "Probability", "Lower Range", "Decay", "Bar"}) {
        QWidget& box = find(find(*window, "Normal"), name);
        // On a whole row the centre could fall on the label, so a row is gripped in the middle of
        // its control part, and other boxes in their own middle.
        const QPoint grip = dynamic_cast<PropertyRow*>(&box) ? static_cast<PropertyRow&>(box).controlRect().center()
                                                             : box.rect().center();
        const std::string before = accessibleValue(box);
        const int steps = undoSteps();
        Drag drag(box, grip);
        drag.by(0, -12, 1000);
        press(Qt::Key_Z, Qt::ControlModifier);
        // The button is still down here. These further moves must do nothing, or the value and the
        // step count below would differ from those before the drag.
        drag.by(0, -12, 1000);
        drag.release();
        EXPECT_EQ(accessibleValue(box), before) << name;
        EXPECT_EQ(undoSteps(), steps) << name;
        // Redo brings back what the drag did before the Undo, and nothing after it.
        window->history()->redo();
        settle();
        EXPECT_NE(accessibleValue(box), before) << name;
        // With nothing left to redo, the drag was a single step, and the moves after the Undo
        // added none.
        EXPECT_FALSE(window->history()->stack().canRedo()) << name;
    }
}

TEST_F(Gallery, TheTempoHasItsOwnKeypad) {
    QWidget& row = control("tempo");
    EXPECT_EQ(value("tempo"), "120.00");
    click(row, trailingEdge(row));
    for (const char* key : {"÷ 2", "× 3", "÷ 3"})
        EXPECT_NE(findShowing(openPopup(), key), nullptr) << key;
    // Doubles 120.00 to 240.00 at once. The typing that follows needs no second click on the row,
    // and Return then commits it, shown with two decimals.
    click(find(openPopup(), "× 2"));
    EXPECT_EQ(value("tempo"), "240.00");
    type("97.5");
    press(Qt::Key_Return);
    EXPECT_EQ(value("tempo"), "97.50");
}

TEST_F(Gallery, APositionIsCopiedPastedAndDragged) {
    EXPECT_EQ(clock("position"), "5 2 1 7");
    // Nothing has been copied yet, so Paste is disabled. After the copy it is enabled for a
    // position but not for a length, although both are edited through the same fields.
    EXPECT_FALSE(canPasteInto("position"));
    rightClick(find(control("position"), "Bar"));
    pickFromMenu({"Copy"});
    EXPECT_TRUE(canPasteInto("position"));
    EXPECT_FALSE(canPasteInto("length"));

    rightClick(find(control("position", "Mixed"), "Bar"));
    pickFromMenu({"Paste"});
    // Each 4 pixels add one beat, so the pasted 5 2 1 7 becomes 5 4 1 7 with the other fields
    // untouched.
    Drag(find(control("position", "Mixed"), "Beat")).by(0, -4).by(0, -4);
    EXPECT_EQ(clock("position", "Mixed"), "5 4 1 7");
    // One step for the paste and one for the drag; copying adds none.
    EXPECT_EQ(undoSteps(), 2);
}

TEST_F(Gallery, ANameIsCommittedByReturnOrByLeavingButNotAfterEscape) {
    auto& field = *control("name").findChild<QLineEdit*>();
    click(field);
    // The click selects the whole name, so what is typed next replaces it.
    EXPECT_EQ(field.selectedText(), "Bass");
    type("Lead");
    press(Qt::Key_Return);
    EXPECT_EQ(undoSteps(), 1);

    type("X");
    press(Qt::Key_Escape);
    // Takes the focus away, which would commit an edit in progress. After Escape there is none, so
    // the name and the step count stay.
    click(control("summary"));
    EXPECT_EQ(field.text(), "Lead");
    EXPECT_EQ(undoSteps(), 1);

    click(field);
    type("Pad");
    click(control("summary"));
    EXPECT_EQ(undoSteps(), 2);

    click(field);
    // The field has the focus again but no edit of its own, so the Undo reaches the host's history
    // and takes back "Pad".
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "Lead");
}

TEST_F(Gallery, AMixedMenuOpensAndItsPicksAndActionsReachTheHost) {
    QWidget& menu = control("quantize", "Mixed");
    EXPECT_EQ(accessibleValue(menu), "multiple values");
    click(menu);
    // Each entry is one level of the menu: first the submenu, then the choice in it.
    pickFromMenu({"Triplets & Swing", "Swing"});
    EXPECT_EQ(accessibleValue(menu), "Swing");
    click(menu);
    // An action rather than a value: the row does not take its title but goes to "Off".
    pickFromMenu({"Reset Quantize"});
    EXPECT_EQ(accessibleValue(menu), "Off");
}

// These show the text that the host gives a mixed selection, as it stands, rather than the drawn mark, and speak it
// as every other control speaks a mixed selection.
TEST_F(Gallery, SomeMixedValuesShowTheHostsTextAndSpeakItAsMixed) {
    for (const char* name : {"numerator", "denominator", "decay", "rangeLow", "rangeHigh", "notes"})
        EXPECT_EQ(accessibleValue(control(name, "Mixed")), "multiple values") << name;
    EXPECT_EQ(accessibleValue(*control("probability", "Mixed").findChild<Scrubber*>()), "multiple values");

    // A cast to a reference throws if the row is of another class, so a changed row type fails
    // here rather than further down.
    const BoxedTextContent numerator = dynamic_cast<BoxedTextView&>(control("numerator", "Mixed")).box().content();
    EXPECT_EQ(numerator, (BoxedTextContent{.value = "*", .accessibilityValue = "multiple values"}));
    const auto& decay = dynamic_cast<ScrubbableSelectionPropertyView&>(control("decay", "Mixed"));
    EXPECT_EQ(decay.box().content(), (BoxedTextContent{.value = "*", .accessibilityValue = "multiple values"}));

    auto& field = *control("name", "Mixed").findChild<QLineEdit*>();
    EXPECT_EQ(field.text(), "*");
    EXPECT_EQ(accessibleValue(field), "multiple values");
    // The mixed state is spoken as the value, so the description stays empty and does not add to
    // it.
    for (const char* name : {"name", "notes"})
        EXPECT_EQ(control(name, "Mixed").accessibleDescription(), "") << name;
}

TEST_F(Gallery, ThePickersSetColorAndIcon) {
    // The order matters: the reset follows a pick of "Pink" in the same row and so has a colour to
    // take away.
    const std::array<std::string, 3> picks[] = {
        {"color", "Pink", "Pink"}, {"color", "Reset Color", "not set"}, {"icon", "Drum", "Drum"}};
    for (const auto& [name, choice, spoken] : picks) {
        QWidget& row = control(name, "Mixed");
        click(row, trailingEdge(row));
        click(find(openPopup(), choice));
        EXPECT_EQ(accessibleValue(row), spoken);
        // A single click both picks and closes the popover; no Return or Escape is sent.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(Gallery, TabPassesThroughEveryEnabledControlFromTopToBottom) {
    std::vector<QWidget*> stops;
    // Presses Tab until it meets a widget that is already in the list, so the walk ends after one
    // round wherever it began.
    for (press(Qt::Key_Tab); std::ranges::count(stops, QApplication::focusWidget()) == 0; press(Qt::Key_Tab))
        stops.push_back(QApplication::focusWidget());

    for (QWidget* widget : window->centralWidget()->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy()) {
            EXPECT_EQ(std::ranges::count(stops, widget), 1) << widget->objectName().toStdString();
            EXPECT_NE(accessibleName(*widget), "") << widget->objectName().toStdString();
        }
    }
    const QWidget& column = find(*window, "Normal");
    // Besides narrowing the list, this is needed by mapTo() below, which requires the column to be
    // an ancestor of the widget.
    std::erase_if(stops, [&](QWidget* stop) { return !column.isAncestorOf(stop); });
    // Guards the loop below, which would pass with nothing to compare if few stops were found.
    EXPECT_GT(stops.size(), 30U);
    // Neighbours within a row differ by a few pixels.
    for (std::size_t index = 1; index < stops.size(); ++index)
        EXPECT_GT(stops[index]->mapTo(&column, QPoint()).y() + 8, stops[index - 1]->mapTo(&column, QPoint()).y())
            << accessibleName(*stops[index]);
    // Walking through the controls must not commit anything, not even an unchanged value.
    EXPECT_EQ(undoSteps(), 0);
}

} // namespace
} // namespace zq::test
