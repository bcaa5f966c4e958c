/*
 * Checks what a screen reader gets from rows whose parameter stands for several differing values.
 * Such a parameter holds the mark "*", which the rows are to announce as "multiple values". One
 * test runs a table of row kinds through the same checks, with the focus elsewhere; the other
 * follows a text field into editing, where it speaks its real content.
 */
#include "PropertyViews/Value/RowFixture.h"
#include "ZQApplication/PropertyViews/Range/LowHighValuePropertyView.h"
#include "ZQApplication/PropertyViews/Text/MultiLineTextPropertyView.h"
#include "ZQApplication/PropertyViews/Text/TextPropertyView.h"
#include "ZQApplication/PropertyViews/Value/ScrubbableSelectionPropertyView.h"
#include "ZQApplication/PropertyViews/Value/ScrubberPropertyView.h"
#include "ZQApplication/PropertyViews/Value/TimeSignaturePropertyView.h"
#include "ZQApplication/PropertyViews/Value/ValuePropertyView.h"

#include <QPlainTextEdit>

namespace zq::test {
namespace {

/// What a screen reader reads: the text, where the element has any, else its value.
std::string readOut(QWidget& widget) {
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&widget);
    const QAccessibleTextInterface* text = element->textInterface();
    // text() takes a start and an end offset, so 0 to characterCount() covers the whole content.
    return (text ? text->text(0, text->characterCount()) : element->text(QAccessible::Value)).toStdString();
}

using MixedRow = RowFixture;

TEST_F(MixedRow, EveryKindOfRowSpeaksItsMixedMarkAsMultipleValuesWithoutAUnit) {
    using Item = ParameterMenuItem::Item;
    // For the rows that choose from a menu, the mark is the label of an item with id -1. It is
    // kept out of the menu, and selecting -1 below makes it the current one.
    const auto menu = std::make_shared<ParameterViewModel>(3, "0");
    menu->menuItems =
        std::vector<ParameterMenuItem>{Item{.id = -1, .label = "*", .displayInMenu = false}, Item{0, "4"}};
    menu->setSelectedValue(-1);
    // All three parameters get a unit, so a row that adds it to the mark would announce more than
    // "multiple values" and fail.
    for (const auto& mixed : {parameter, second, menu}) {
        mixed->hasMixedValue = true;
        mixed->unit = {"%", "percent"};
    }
    parameter->setStringValue("*");
    second->setStringValue("*");

    struct Case {
        const char* kind;
        // A function and not a finished widget, so a row is built when its turn comes, after the
        // parameters have been set up.
        std::function<QWidget*()> make;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {"text", [&] { return new TextPropertyView("Name", parameter, requests, "name"); }, {"name", "Name"}},
        {"notes",
         [&] { return new MultiLineTextPropertyView(parameter, requests, "notes", "Notes", nullptr); },
         {"notes"}},
        {"time signature",
         [&] { return new TimeSignaturePropertyView("Time", parameter, menu, requests, "time", "over", "under"); },
         {"over", "under"}},
        {"scrubber",
         [&] { return new ScrubberPropertyView("Probability", parameter, requests, "chance"); },
         {"Probability"}},
        {"range",
         [&] { return new LowHighValuePropertyView("Range", parameter, second, requests, "low", "high"); },
         {"low", "high"}},
        {"selection", [&] { return new ScrubbableSelectionPropertyView("Decay", menu, requests, "decay"); }, {"decay"}},
        {"value box", [&] { return new ValuePropertyView("Gain", parameter, requests, "gain"); }, {"gain"}},
    };
    for (const Case& c : cases) {
        QWidget& row = show(c.make());
        // A field that is being edited speaks what it holds.
        elsewhere->setFocus();
        for (const std::string& name : c.elements) {
            QWidget& element = find(row, name);
            // Both routes are checked, because an element may give the right value and still read
            // out "*" through its text interface.
            EXPECT_EQ(accessibleValue(element), "multiple values") << c.kind << ": " << name;
            EXPECT_EQ(readOut(element), "multiple values") << c.kind << ": " << name;
        }
    }
}

TEST_F(MixedRow, TheTextFieldsStillShowTheMarkAndSpeakWhatIsTypedOverIt) {
    parameter->hasMixedValue = true;
    parameter->setStringValue("*");
    auto& notes = show(new MultiLineTextPropertyView(parameter, requests, "notes", "Notes", nullptr));
    EXPECT_EQ(notes.toPlainText(), "*");
    click(notes);
    // Once the field has the focus it speaks the mark itself, so that the speech agrees with the
    // text being edited.
    EXPECT_EQ(readOut(notes), "*");
    // The click selects nothing and leaves the cursor after the mark, so the typed letters are
    // added to it and do not replace it.
    type("ab");
    EXPECT_EQ(readOut(notes), "*ab");
}

} // namespace
} // namespace zq::test
