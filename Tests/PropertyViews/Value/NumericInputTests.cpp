/*
 * Works the keypads that pop up from a value row, and one controller without its view, and checks
 * the requests they send. An entry is typed text that stays apart from the parameter until it is
 * committed; operators send either a new absolute value or a relative change, which an "end"
 * closes. MidiKeypad builds the row first and then supplies its environment and kind of data, and
 * AnyKeypad adds the host's undo to that window, so its SetUp calls the base first.
 */
#include "RowFixture.h"
#include "ZQApplication/Platform/NumberFormat.h"
#include "ZQApplication/PropertyViews/NumericInput/MIDI2NumericInput.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"
#include "ZQApplication/PropertyViews/NumericInput/OrigTempoInput.h"
#include "ZQApplication/PropertyViews/Value/ValuePropertyView.h"

#include <QAction>

namespace zq::test {
namespace {

class TempoKeypad : public RowFixture {
protected:
    void SetUp() override { parameter->setStringValue("120"); }
};

TEST_F(TempoKeypad, TheControllerKeepsItsEntryUntilItIsReverted) {
    const auto display = std::make_shared<OrigTempoInputDisplayViewModel>();
    auto keypad = std::make_shared<OrigTempoInputDisplayViewController>(display, parameter, requests);
    const auto operators = keypad->operatorSection();
    EXPECT_TRUE(keypad->enterPressed());
    operators[3].action();
    keypad->numberPressed("9");
    keypad->signPressed();
    keypad->incrementPressed();
    operators[0].action();
    parameter->setStringValue("18");
    // The operator sent 9 × 2 = 18 and the host took it, yet the entry still reads 9; sign and
    // increment left it alone as well.
    EXPECT_EQ(display->value(), "9");
    EXPECT_FALSE(keypad->enterPressed());
    keypad.reset();
    // The section was kept after the controller was let go, and its action must then add no fourth
    // request.
    operators[0].action();
    EXPECT_EQ(requests->taken(), (Log{"set 1 40 0", "set 1 18 0", "set 1 9 0"}));
}

TEST_F(TempoKeypad, ClosingItDoesNotOverwriteAnOperatorsResult) {
    auto* row = new ValuePropertyView("Tempo", parameter, requests, "tempo");
    click(show(numericInputControllerType(row, NumericInputControllerType::originalTempo)));
    type("95");
    click(key("× 2"));
    openPopup().close();
    // 95 × 2 = 190. Sending the entry on closing would put 95 over it.
    EXPECT_EQ(requests->taken(), Log{"set 1 190 0"});
}

/// Hundredths of a percent.
struct PercentFormatter : NullObjectMidiEventFormatter {
    Event objectForString(Event event, const std::string& text) const override {
        // "1.5" becomes 150. Text that is no number counts as 0, and a product outside the Int
        // range is held at its limit.
        return {event.kind, saturate<Int>(parseDecimal(text).value_or(0) * 100)};
    }
    std::string unitForObject(Event) const override { return "%"; }
    Int numberValuesForObject(Event) const override { return 10001; }
    Int numberDecimalsForObject(Event) const override { return decimals; }

    Int decimals = 2;
};

class MidiKeypad : public RowFixture {
protected:
    void SetUp() override {
        row = &show(new ValuePropertyView("Depth", parameter, requests, "depth", {.scrubbingEnabled = false}));
        setEnvironment(*window, numericInputControllerFactory,
                       std::make_shared<NumericInputControllerFactory>(formatter));
        setEnvironment(*window, midiEventFormatter, formatter);
        // The kind of data is known only after the row was built.
        parameter->parameterData = MidiParameterData{.id = 1, .index = 5};
        parameter->setStringValue("12.50 %");
    }

    std::shared_ptr<PercentFormatter> formatter = std::make_shared<PercentFormatter>();
    QWidget* row = nullptr;
};

TEST_F(MidiKeypad, AMidiValueAlwaysScrubsAtItsOwnResolution) {
    // The row turns scrubbing off, but its MIDI data scrubs all the same. Over the formatter's
    // 10001 values, the move of 100 pixels makes 5000 steps, about half the range.
    Drag(*row).by(0, -4).by(0, -100);
    EXPECT_EQ(requests->taken(), (Log{"change 1 1 -1", "change 1 5000 -1", "end 1"}));
}

TEST_F(MidiKeypad, OperatorsWorkInDisplayedUnits) {
    click(*row);
    EXPECT_EQ(accessibleValue(key("Depth")), "12.50");
    click(key("× 2"));
    type("1.5");
    click(key("− 10"));
    parameter->hasMixedValue = true;
    EXPECT_FALSE(key("÷ 2").isEnabled());
    openPopup().close();
    // 12.50 × 2 is sent as the value 2500 and the typed 1.5 as 150. − 10 is a relative change of
    // -1000, left open until the popup closes and "end 1" follows.
    EXPECT_EQ(requests->taken(), (Log{"midi 1 2500 5", "midi 1 150 5", "change 1 -1000 5", "end 1"}));
}

TEST_F(MidiKeypad, FollowsTheFormattersDecimals) {
    formatter->decimals = 0;
    enter(*row, "1.5");
    EXPECT_EQ(parameter->stringValue(), "");

    formatter->decimals = 400;
    click(*row);
    click(key("+ 10"));
    // With no decimals the point is not taken, so "1.5" is entered as 15 and sent as 1500. With
    // 400 of them the step of 10 is far beyond Int and is held at its highest value.
    EXPECT_EQ(requests->taken(), (Log{"midi 1 1500 5", "change 1 9223372036854775807 5"}));
}

/// Every kind of keypad, opened on a row of the same value that stands beside the host's Undo.
class AnyKeypad : public MidiKeypad {
protected:
    void SetUp() override {
        MidiKeypad::SetUp();
        undo.setShortcuts(QKeySequence::Undo);
        undo.setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(&undo, &QAction::triggered, [this] { ++undos; });
        window->addAction(&undo);
    }

    QAction undo;
    int undos = 0;
};

TEST_F(AnyKeypad, KeepsUndoWhileItHoldsATypedEntry) {
    struct Case {
        const char* kind;
        std::optional<NumericInputControllerType> type;
        std::string shown;
    };
    // MIDI has to come first: the later cases change the parameter's kind of data for good, and
    // the type set for tempo would stay on the row after it.
    for (const auto& [kind, controllerType, shown] : {
             Case{"MIDI", NumericInputControllerType::midi2data, "12.50"},
             Case{"default", std::nullopt, "12.50 %"},
             Case{"tempo", NumericInputControllerType::originalTempo, "12.50 %"},
         }) {
        SCOPED_TRACE(kind);
        if (controllerType != NumericInputControllerType::midi2data)
            parameter->parameterData = NumericParameterData{.id = 1};
        if (controllerType)
            numericInputControllerType(row, *controllerType);
        click(*row);
        QWidget& display = key("Depth");
        type("7");
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(accessibleValue(display), "7");
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(accessibleValue(display), shown);
        // The first undo takes back the typed 7 and stops there. With no entry left, the second
        // one reaches the host.
        EXPECT_EQ(undos, 0);
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(undos, 1);
        press(Qt::Key_Escape);
        EXPECT_EQ(requests->taken(), Log{});
        undos = 0;
    }
}

TEST_F(MidiKeypad, IsNotBuiltForOtherData) {
    EXPECT_FALSE(NumericInputControllerFactory(formatter).viewAndController(second, requests,
                                                                            NumericInputControllerType::midi2data));
}

} // namespace
} // namespace zq::test
