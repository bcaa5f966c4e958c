/*
 * Works the value, range, selection, switchable and time signature rows as a user or a screen
 * reader would, and compares the request log with the exact lines expected. Numeric changes are
 * logged as steps relative to the current value, and four pixels of drag make one step, upward
 * counting as positive. Where a test has several stages, taken() clears the log between them, so a
 * check covers only what was sent since the last one. The selection and menu fixtures fill in the
 * menu items before a row is built.
 */
#include "RowFixture.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/PropertyViews/Range/LowHighValuePropertyView.h"
#include "ZQApplication/PropertyViews/Value/ScrubbableSelectionPropertyView.h"
#include "ZQApplication/PropertyViews/Value/ScrubberPropertyView.h"
#include "ZQApplication/PropertyViews/Value/SwitchableValuePropertyView.h"
#include "ZQApplication/PropertyViews/Value/TimeSignaturePropertyView.h"
#include "ZQApplication/PropertyViews/Value/ValuePropertyView.h"

#include <QApplication>
#include <QLocale>
#include <QPaintEvent>

namespace zq::test {
namespace {

const QString increase = QAccessibleActionInterface::increaseAction();

class ValueRow : public RowFixture {
protected:
    ValuePropertyView& showRow(const ValueOptions& options = {}) {
        return show(new ValuePropertyView("Gain", parameter, requests, "gain", options));
    }
};

TEST(BoxedText, RoundsOnlyCornersThatAreListedSingly) {
    QWidget owner;
    const auto radii = [&](const std::vector<RoundedCorner>& corners) {
        return BoxedText(owner, 80, Qt::AlignRight, corners).cornerRadii();
    };
    EXPECT_EQ(radii({RoundedCorner::topLeading, RoundedCorner::bottomLeading}), (std::array{7, 0, 7, 0}));
    // Two corners joined into one entry equal neither corner alone, so no radius is set.
    EXPECT_EQ(radii({RoundedCorner::topLeading | RoundedCorner::topTrailing}), (std::array{0, 0, 0, 0}));
}

TEST_F(ValueRow, OnlyItsBoxScrubsAndEveryEditIsEnded) {
    parameter->index = 4;
    auto& row = showRow();
    // Starts near the row's corner, outside the box, and must leave no line in the log.
    Drag(row, {5, 5}).by(0, -20);
    // Four pixels give step 1 and eight more give step 2, followed by a single end for the whole
    // drag.
    Drag(row).by(0, -4).by(0, -8);
    performAccessibleAction(row, increase);
    // The accessible step has no release to close it, so by the time the focus has moved away its
    // end must have been sent.
    elsewhere->setFocus();
    EXPECT_EQ(requests->taken(), (Log{"change 1 1 4", "change 1 2 4", "end 1", "quiet 1 1 4", "end 1"}));

    // These run inside the first change request, while the drag is still being handled. Deleting
    // the row has to stay last, because the loop starts each drag on that row.
    const std::function<void()> interruptions[] = {
        [this] { parameter->isVisible = false; },
        [this] { parameter->isEnabled = false; },
        [&] { delete &row; },
    };
    for (const auto& interrupt : interruptions) {
        parameter->isVisible = true;
        parameter->isEnabled = true;
        requests->onRequest = interrupt;
        Drag drag(row);
        drag.by(0, -4).by(0, -4);
        // The second move would be another step, but the edit is already over: one change, one end
        // and nothing more.
        EXPECT_EQ(requests->taken(), (Log{"change 1 1 4", "end 1"}));
    }
}

TEST_F(ValueRow, AScreenReadersStepInAWindowThatIsNotActiveIsEndedAtOnce) {
    auto& row = showRow();
    // Kept in a variable so that the second window stays open, and the row's window inactive,
    // during the step.
    const auto other = shown(new QWidget);
    performAccessibleAction(row, increase);
    EXPECT_EQ(requests->taken(), (Log{"quiet 1 1 -1", "end 1"}));
}

TEST_F(ValueRow, NoStepFollowsAnEntryThatTheHostAnswersWithANewSelection) {
    auto& row = showRow();
    const std::function<void(QWidget&)> steps[] = {[](QWidget&) { press(Qt::Key_Up); },
                                                   [](QWidget& display) { Drag(display).by(0, -20); }};
    for (const auto& step : steps) {
        // The hook is cleared before the click, or opening the keypad for the second step would
        // itself be interrupted.
        requests->onRequest = {};
        click(row);
        // Drops what opening the keypad sent, so that the log below holds only the entry and the
        // step.
        requests->taken();
        // Plays a host that answers the entry by changing the selection while the request is still
        // being sent.
        requests->onRequest = EditGuard::interruptAny;
        type("5");
        step(*openPopup().focusWidget());
        const Log log = requests->taken();
        // The typed value must arrive exactly once, and the step that came after it must not reach
        // the new selection.
        EXPECT_EQ(std::ranges::count(log, "set 1 5 -1"), 1);
        EXPECT_TRUE(std::ranges::none_of(log, [](const std::string& line) { return line.starts_with("change"); }));
        // The keypad was opened for the old selection.
        EXPECT_FALSE(QApplication::activePopupWidget());
    }
}

TEST_F(ValueRow, TypedTextIsSetInTheUsersNotationOrHandedOver) {
    // Makes the comma the decimal sign, so "-1,5" is sent as the number -1.5. The log shows a
    // point because a standard stream writes it, not Qt.
    QLocale::setDefault(QLocale::German);
    enter(showRow(), "-1,5");
    EXPECT_EQ(requests->taken(), (Log{"end 1", "set 1 -1.5 -1"}));

    std::string handed;
    // With an updateAction the text is passed on as typed, comma included, and no set request is
    // sent.
    enter(showRow({.updateAction = [&](const std::string& text) { handed = text; }}), "2,5");
    EXPECT_EQ(handed, "2,5");
    EXPECT_EQ(requests->taken(), Log{"end 1"});
}

TEST_F(ValueRow, WithoutScrubbingItCanOnlyBeTapped) {
    auto& row = showRow({.scrubbingEnabled = false});
    Drag(row).by(0, -20);
    // The accessible increase is switched off along with the drag, so a screen reader cannot step
    // the value either.
    performAccessibleAction(row, increase);
    EXPECT_EQ(requests->taken(), Log());
    EXPECT_EQ(row.accessibleDescription(), "Activate to use value input");
    click(row);
    EXPECT_EQ(accessibleValue(key("Gain")), "0");
}

TEST_F(ValueRow, ShowsSpeaksAndIdentifiesItsValue) {
    auto& row = showRow({.accessibilityLabel = "Region Gain", .unit = "dB"});
    EXPECT_EQ(accessibleName(row), "Region Gain");
    // The given unit "dB" is shown but not spoken. The parameter has no spoken unit yet, which
    // leaves only the space after the number.
    EXPECT_EQ(accessibleValue(row), "0 ");
    EXPECT_EQ(row.box().content().unit, "dB");

    // The parameter's own unit now replaces the given "dB": the label goes into the box and the
    // long name is spoken.
    parameter->unit = {"ms", "milliseconds"};
    // The mixed flag alone changes the "value" property but not the speech, which still reads "+3
    // milliseconds". Only the text "*" below is spoken as "multiple values".
    parameter->hasMixedValue = true;
    parameter->setStringValue("+3");
    EXPECT_EQ(accessibleValue(row), "+3 milliseconds");
    EXPECT_EQ(row.box().content().unit, "ms");
    EXPECT_EQ(row.property("value"), "multipleValues");

    parameter->setStringValue("*");
    EXPECT_EQ(accessibleValue(row), "multiple values");
}

TEST_F(ValueRow, ANewValueRepaintsOnlyItsBoxAndLaysNothingOut) {
    struct Watcher : QObject {
        // Installed on the application, so it sees the events of every widget. It returns false to
        // let them through, since a swallowed paint or layout event would change what is measured.
        bool eventFilter(QObject* watched, QEvent* event) override {
            layouts += event->type() == QEvent::LayoutRequest;
            if (event->type() == QEvent::Paint && watched->objectName() == "gain")
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
        int layouts = 0;
        QRegion painted;
    } watcher;
    auto& row = showRow();
    // Installed after the row is shown, so that the first layout and paint are not counted.
    qApp->installEventFilter(&watcher);
    parameter->setStringValue("-100.25");
    // Qt delivers updates and layout requests from the event loop, so nothing can be measured
    // before it has run.
    settle();
    EXPECT_EQ(watcher.layouts, 0);
    // The region collects every paint of the row and must equal the box exactly: a larger one
    // means the label was repainted, a smaller one that part of the old text could remain.
    EXPECT_EQ(watcher.painted, QRegion(row.controlRect()));
}

TEST_F(ValueRow, AVerifiedPopoverOpensAndClosesAsItsPublisherSays) {
    Signal<bool> isAllowed;
    auto& box = show(new BoxedTextView({.value = "1"}, BoxSize::regular));
    // The publisher is asked when the box is tapped. The tap alone opens nothing: the popover
    // waits for true, and a later false closes it again.
    const auto overlay = dragAndTapCustomOverlay(
        box, "Box", {parameter, requests}, true, [&] { return Publisher<bool>(isAllowed); },
        [] { return new QLineEdit; });
    click(box);
    EXPECT_FALSE(overlay->numericInputShown());
    isAllowed.send(true);
    EXPECT_TRUE(overlay->numericInputShown());
    isAllowed.send(false);
    EXPECT_FALSE(overlay->numericInputShown());
}

using RangeRow = RowFixture;

TEST_F(RangeRow, EachFieldEditsItsOwnBound) {
    second->index = 3;
    std::string low;
    // Only the low bound gets a text callback, so "C1" goes to the callback while "C5" becomes a
    // text request for parameter 2.
    auto& row = show(new LowHighValuePropertyView("Keys", parameter, second, requests, "low", "high",
                                                  {.updateLowValueFromString = [&](const auto& text) { low = text; }}));
    enter(find(row, "Lower Keys"), "C1");
    enter(find(row, "Upper Keys"), "C5");
    // A downward drag counts as negative, hence the -1 in the log.
    Drag(find(row, "low")).by(0, 4);
    auto& high = find<Scrubber>(row, "high");
    click(high, high.stepperRect(1).center());
    EXPECT_EQ(low, "C1");
    EXPECT_EQ(requests->taken(), (Log{"text 2 C5 -1", "change 1 -1 -1", "end 1", "change 2 1 3"}));

    // Hiding one bound hides the whole row. The stepper click on the high field was still open, so
    // its end is sent now.
    second->isVisible = false;
    settle();
    EXPECT_FALSE(row.isVisible());
    EXPECT_EQ(requests->taken(), Log{"end 2"});
}

TEST_F(RangeRow, OnlyTheUpperFieldShowsAUnitAndNeitherIsDisabled) {
    parameter->unit = second->unit = {"ms", "milliseconds"};
    parameter->isEnabled = false;
    auto& row = show(new LowHighValuePropertyView("Time", parameter, second, requests, "low", "high"));
    EXPECT_EQ(accessibleValue(find(row, "low")), "0");
    EXPECT_EQ(accessibleValue(find(row, "high")), "9 ms");
    EXPECT_TRUE(find(row, "low").isEnabled());
}

TEST_F(RangeRow, EachBoundsOwnUnitWinsOverTheGivenOne) {
    struct Case {
        std::string lowLabel, highLabel, lowGiven, highGiven, lowKept, highKept;
    };
    // The two bounds are decided apart. In the third case the low bound keeps its own "ms", while
    // the high bound has no label and takes the given "kHz".
    for (const auto& c : {Case{"ms", "Hz", "s", "kHz", "ms", "Hz"}, Case{"", "", "s", "kHz", "s", "kHz"},
                          Case{"ms", "", "", "kHz", "ms", "kHz"}, Case{"", "", "", "", "", ""}}) {
        parameter->unit.label = c.lowLabel;
        second->unit.label = c.highLabel;
        const LowHighValuePropertyView row("Time", parameter, second, requests, "low", "high",
                                           {.lowUnit = c.lowGiven, .highUnit = c.highGiven});
        EXPECT_EQ(row.options().lowUnit, c.lowKept) << c.lowLabel << '/' << c.lowGiven;
        EXPECT_EQ(row.options().highUnit, c.highKept) << c.highLabel << '/' << c.highGiven;
    }
}

TEST_F(ValueRow, AMixedBoxHasNoNameAndSpeaksOnlyTheMark) {
    auto& box = show(new BoxedTextView({.value = "4", .accessibilityValue = "four"}, BoxSize::narrow,
                                       {.accessibilityLabel = "Beats"}));
    EXPECT_EQ(accessibleName(box), "Beats");
    EXPECT_EQ(accessibleValue(box), "four");
    // While the mark is shown, the name and the given spoken text both give way to "multiple
    // values".
    box.setContent({.value = "4", .showsMixedValue = true, .accessibilityValue = "four"});
    EXPECT_EQ(accessibleName(box), "");
    EXPECT_EQ(accessibleValue(box), "multiple values");
    // Without the mixed flag "*" is ordinary text: the name comes back and the given speech is
    // used.
    box.setContent({.value = "*", .accessibilityValue = "*"});
    EXPECT_EQ(accessibleName(box), "Beats");
    EXPECT_EQ(accessibleValue(box), "*");
}

class SelectionRow : public RowFixture {
protected:
    void SetUp() override {
        using Item = ParameterMenuItem::Item;
        // Item -1 is the one a mixed selection points to. It is kept out of the menu, so the items
        // on show are Low, Mid and High.
        parameter->menuItems = std::vector<ParameterMenuItem>{Item{.id = -1, .label = "*", .displayInMenu = false},
                                                              Item{0, "Low"}, Item{1, "Mid", "M"}, Item{2, "High"}};
        parameter->setSelectedValue(0);
        row = &show(new ScrubbableSelectionPropertyView("Range", parameter, requests, "range"));
    }

    ScrubbableSelectionPropertyView* row = nullptr;
};

TEST_F(SelectionRow, AMixedSelectionShowsItsItemWithTheUnitAndNoMark) {
    parameter->unit = {"ms", "milliseconds"};
    parameter->hasMixedValue = true;
    parameter->setSelectedValue(-1);
    settle();
    // The whole content is compared, so leaving showsMixedValue out also checks that the box is
    // not asked for the mark.
    EXPECT_EQ(row->box().content(),
              (BoxedTextContent{.value = "*", .unit = "ms", .accessibilityValue = "multiple values"}));
    EXPECT_EQ(accessibleValue(*row), "multiple values");
}

TEST_F(SelectionRow, ADragStopsAtTheLastShownItemAndSendsOnce) {
    Drag drag(*row);
    drag.by(0, -4);
    EXPECT_EQ(row->box().content().value, "Mid");
    // Ten more steps would run far past the end, so the choice stays at High, which has id 2. The
    // box follows the drag, but nothing is sent before the release.
    drag.by(0, -40);
    EXPECT_EQ(requests->taken(), Log());
    drag.release();
    // Counts down from High, where the drag ended, and so sends Mid.
    performAccessibleAction(*row, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(requests->taken(), (Log{"select 1 2 -1", "select 1 1 -1"}));
}

TEST_F(SelectionRow, AnInterruptedDragDoesNotReachTheNewSelection) {
    Drag drag(*row);
    drag.by(0, -4);
    // Ends the running edit. The later move and the release no longer belong to one and must send
    // nothing.
    EditGuard::interruptAny();
    drag.by(0, -4).release();
    EXPECT_EQ(requests->taken(), Log());
}

TEST_F(SelectionRow, ItsPopoverStepsAndSendsOnlyAfterAStep) {
    // "2" is the id of High, yet typing it chooses nothing here: this popover sends only after a
    // step.
    enter(*row, "2");
    EXPECT_EQ(requests->taken(), Log());

    click(*row);
    // The arrow key goes from Low to Mid and the button from Mid to High. Both steps are collected
    // into one request when Return is pressed.
    press(Qt::Key_Up);
    click(key("Increment"));
    EXPECT_EQ(accessibleValue(key("Range")), "High");
    press(Qt::Key_Return);
    EXPECT_EQ(requests->taken(), (Log{"select 1 2 -1", "end 1"}));
}

TEST_F(SelectionRow, ItsPopoverOpensBesideTheWholeRow) {
    click(*row);
    const QRect popover = openPopup().geometry();
    const QRect bounds(row->mapToGlobal(QPoint()), row->size());
    const QRect box(row->mapToGlobal(row->controlRect().topLeft()), row->controlRect().size());
    // If the box sat near the middle of the row, the check below would pass for a popover centred
    // on either of them.
    ASSERT_GT(box.center().x() - bounds.center().x(), 50) << "The box must lie off the row's centre";
    EXPECT_NEAR(popover.center().x(), bounds.center().x(), 1);
    // The bottom of a QRect is its last row of pixels, so a greater top means that the two do not
    // overlap.
    EXPECT_GT(popover.top(), bounds.bottom());
}

class RowWithMenu : public RowFixture {
protected:
    void SetUp() override {
        using Item = ParameterMenuItem::Item;
        second->menuItems = std::vector<ParameterMenuItem>{
            Item{0, "4"}, Item{.id = 1, .label = "8", .accessibilityIdentifier = "eighth"}};
        // Starts on "8", so that picking "4" in a test is a real change.
        second->setSelectedValue(1);
    }
};

TEST_F(RowWithMenu, TheModeTitlesTheKeypadAndOnlyTheValueGovernsTheRow) {
    auto& row = show(new SwitchableValuePropertyView(second, parameter, requests, "delay", {"Mode", "Delay"}));
    click(find(row, "Mode"));
    pickFromMenu({"4"});
    EXPECT_EQ(requests->taken(), Log{"select 2 0 -1"});

    // A hidden and disabled mode affects only its own menu: the row stays and the value can still
    // be edited.
    second->isVisible = false;
    second->isEnabled = false;
    EXPECT_FALSE(find(row, "Mode").isEnabled());
    click(find(row, "delay"));
    // The pick of "4" was only recorded and never answered, so the mode is still "8" and gives the
    // keypad its title.
    EXPECT_EQ(accessibleName(openPopup()), "8");

    second->isEnabled = true;
    // The value governs the row: disabling it disables the mode menu, although the mode itself is
    // enabled, and closes the open keypad.
    parameter->isEnabled = false;
    EXPECT_FALSE(find(row, "Mode").isEnabled());
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(RowWithMenu, TheHalvesOfATimeSignatureAreEditedAndDisabledApart) {
    auto& row = show(new TimeSignaturePropertyView("Meter", parameter, second, requests, "meter", "top", "bottom"));
    Drag(find(row, "Numerator")).by(0, -80);
    // The item's accessibility identifier is used here rather than its label "8".
    EXPECT_EQ(find(row, "bottom").property("value"), "eighth");

    parameter->hasMixedValue = true;
    parameter->setStringValue("*");
    // Disables the numerator alone, so the denominator's menu must still open and send its pick
    // below.
    parameter->isEnabled = false;
    EXPECT_EQ(accessibleValue(find(row, "top")), "multiple values");
    EXPECT_FALSE(find(row, "top").isEnabled());
    click(find(row, "Denominator"));
    pickFromMenu({"4"});
    EXPECT_EQ(requests->taken(), (Log{"change 1 20 -1", "end 1", "select 2 0 -1"}));

    // Being disabled is kept apart for the halves, but hiding one of them hides the whole
    // signature.
    second->isVisible = false;
    EXPECT_FALSE(findShowing(*window, "meter"));
}

TEST_F(RowWithMenu, ADisabledDenominatorKeepsItsPlatterAndTheSlashSitsHigh) {
    second->isEnabled = false;
    auto& row = show(new TimeSignaturePropertyView("Meter", parameter, second, requests, "meter", "top", "bottom"));
    auto& denominator = find(row, "bottom");
    ASSERT_FALSE(denominator.isEnabled());
    // Left of the label, inside the rounded corners.
    EXPECT_EQ(denominator.grab().toImage().pixelColor(3, denominator.height() / 2),
              qColor(Color::hostNamed("ButtonPlatter")));

    auto& numerator = find(row, "top");
    // The right edge of the numerator and the left edge of the denominator, both in the row's
    // coordinates because the widgets may be nested at different depths.
    const int after = numerator.mapTo(&row, QPoint(numerator.width(), 0)).x();
    const int before = denominator.mapTo(&row, QPoint()).x();
    QWidgetList between = row.findChildren<QWidget*>();
    // Drops the widgets that do not lie wholly in the gap. Exactly one must remain, and that is
    // the slash.
    between.removeIf([&](const QWidget* widget) {
        const int left = widget->mapTo(&row, QPoint()).x();
        return left < after || left + widget->width() > before;
    });
    ASSERT_EQ(between.size(), 1);
    const QWidget& slash = *between.first();
    // The extra 12 pixels make the slash taller than one line of its font.
    EXPECT_EQ(slash.sizeHint().height(), QFontMetrics(qFont(environment(slash, parameterFont), slash)).height() + 12);
}

} // namespace
} // namespace zq::test
