/*
 * Plays user journeys on the gallery scene: drags, clicks and key presses go in, and results are
 * read back from a control's "value" property or its accessible value. The fixture opens a window
 * for each test and SetUp shows it before any input is sent. Controls are looked up under the part
 * of the window found as "Normal", keypad keys in the open popup.
 */
#include "ExampleHost/Scenes.h"
#include "Support/Widgets.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

class ValueJourney : public testing::Test {
protected:
    void SetUp() override { showWindow(*window); }

    QWidget& control(const std::string& identifier) { return find(find(*window, "Normal"), identifier); }
    std::string shownValue(const std::string& identifier) {
        return control(identifier).property("value").toString().toStdString();
    }
    static void undo() { press(Qt::Key_Z, Qt::ControlModifier); }

    std::unique_ptr<example::HostWindow> window = example::openScene("gallery");
};

TEST_F(ValueJourney, ADragIsOneUndoStepAndAClickOpensTheKeypad) {
    // Both moves belong to one drag, so a single undo has to take the value from 3 back to 0.
    Drag(control("transpose")).by(0, -4).by(0, -8);
    EXPECT_EQ(shownValue("transpose"), "3");
    undo();
    EXPECT_EQ(shownValue("transpose"), "0");

    click(control("transpose"));
    for (const char* key : {"1", "2", "Enter"})
        click(find(openPopup(), key));
    EXPECT_EQ(shownValue("transpose"), "12");
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(ValueJourney, ATempoIsDoubledAndThenTyped) {
    EXPECT_EQ(shownValue("tempo"), "120.00");
    click(control("tempo"));
    for (const char* key : {"÷ 2", "× 3", "÷ 3"})
        EXPECT_TRUE(find(openPopup(), key).isEnabled());
    click(find(openPopup(), "× 2"));
    EXPECT_EQ(shownValue("tempo"), "240.00");
    EXPECT_EQ(accessibleValue(find(openPopup(), "Tempo")), "240.00");

    type("97.5");
    press(Qt::Key_Return);
    EXPECT_EQ(shownValue("tempo"), "97.50");
}

TEST_F(ValueJourney, TheKeyboardAloneReachesEveryKeyOfTheKeypadAndComesBack) {
    control("gain").setFocus();
    press(Qt::Key_Space);
    const QAccessibleInterface* row = QAccessible::queryAccessibleInterface(&control("gain"));
    ASSERT_EQ(row->childCount(), 1);
    EXPECT_EQ(row->child(0)->object(), &openPopup());

    const QWidget* display = openPopup().focusWidget();
    // Counts Tab presses until focus is back on the widget that held it first, so the closing
    // press is included. The cap of 50 ends the loop if focus never returns, and the count then
    // fails.
    int stops = 0;
    do {
        EXPECT_NE(accessibleName(*openPopup().focusWidget()), "");
        press(Qt::Key_Tab);
    } while (++stops < 50 && openPopup().focusWidget() != display);
    EXPECT_EQ(stops, 21);

    press(Qt::Key_Escape);
    EXPECT_TRUE(control("gain").hasFocus());
}

} // namespace
} // namespace zq::test
