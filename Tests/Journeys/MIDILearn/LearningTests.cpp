/*
 * Plays whole journeys through MIDI learning: a parameter is touched, a control is turned, and
 * from then on the control sets the parameter. The fixture's gestures act on the mixer window and
 * the learn panel, and the tests then compare the rows, the texts and the readings of the
 * parameters. Several tests undo a drag or destroy its fader halfway, and check that the history
 * holds one closed step. The flood test does without the fixture and builds the panel from its
 * factory, with a queue of its own, so that it can count rebuilds.
 */
#include "ExampleHost/Adapters/MIDILearn/ControlSurfaceFactory.h"
#include "Journeys/MIDILearn/MIDILearnJourney.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNavigation.h"
#include "ZQApplication/MIDILearn/ProductionMIDILearnFactory.h"

#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTextDocumentFragment>

namespace zq::test {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The line break belongs to the text that is compared. The same message is expected before the
// first assignment and after the last one is deleted.
const std::string noAssignments = "No assignments. Start learning\nto create an assignment.";

using Learning = MIDILearnJourney;

TEST_F(Learning, TheFirstAssignmentWorksAndSurvivesClosingThePanel) {
    EXPECT_EQ(panel().size(), QSize(340, 185));
    EXPECT_THAT(texts(), AllOf(Contains("Learn MIDI"), Contains(noAssignments)));
    EXPECT_FALSE(findShowing(panel(), "learnBorder"));

    EXPECT_EQ(accessibleName(find(panel(), "learnButton")), "Start Learning");
    tap("learnButton");
    EXPECT_EQ(accessibleName(find(panel(), "learnButton")), "Stop Learning");
    EXPECT_TRUE(findShowing(panel(), "learnBorder"));
    // The picture is taken before the clock moves. The time is that of the test's queue, so the
    // pulse is seen without a real wait of 200 ms.
    const QImage before = panel().grab().toImage();
    queue.advance(200ms);
    EXPECT_NE(panel().grab().toImage(), before) << "The border pulses";

    // Learning takes two halves: the touch names the parameter and leaves a row that waits, and
    // the turn supplies the control, here CC 74. The turn that teaches leaves the volume at 0.0
    // dB.
    touch("Keys.Volume");
    EXPECT_THAT(rows(), ElementsAre(AllOf(HasSubstr("Volume"), HasSubstr("Move a MIDI control"))));
    turn("knob");
    EXPECT_THAT(rows(), ElementsAre(AllOf(HasSubstr("Volume"), HasSubstr("CC 74"))));
    EXPECT_EQ(reading("Keys.Volume"), "0.0 dB");

    // Learning is switched off before the knob is used in earnest. Its end position then gives the
    // top of the fader, 6.0 dB.
    tap("learnButton");
    turn("knob", Qt::Key_End);
    EXPECT_EQ(reading("Keys.Volume"), "6.0 dB");

    // The assignment outlives the panel: with the panel closed, the lowest position of the knob
    // still sets -60.0 dB, and the row is there when the panel returns.
    panel().close();
    turn("knob", Qt::Key_Home);
    EXPECT_EQ(reading("Keys.Volume"), "-60.0 dB");
    tap("showLearnPanel");
    EXPECT_THAT(rows(), ElementsAre(AllOf(HasSubstr("Volume"), HasSubstr("CC 74"))));
}

TEST_F(Learning, EditingTheValuePageChangesWhatTheKnobDoes) {
    learn({"Keys.Volume"});
    openRow(0);
    EXPECT_THAT(texts(), Contains("Edit Assignment"));
    // While the pages of an assignment are open, learning is paused, so the knob can be tried out
    // in the lines below without teaching anything.
    EXPECT_TRUE(window().surface().isLearningPaused);

    tap("Value");
    EXPECT_THAT(texts(), Contains("The values of CC 74 (0 to 127) are scaled onto the Range."));
    // Moves the low end of the range from -60 to -12, so the knob's lowest position, which carries
    // the value 0, now gives -12.0 dB.
    tap("low value");
    type("-12");
    press(Qt::Key_Return);
    turn("knob", Qt::Key_Home);
    EXPECT_EQ(reading("Keys.Volume"), "-12.0 dB");

    pick("behavior", {"Relative (Encoder Knob)"});
    QWidget& format = find(panel(), "format");
    // Pressed 14 pixels from the right edge, at the trailing end of the control. The menu has to
    // be closed again with Escape before the next pick.
    click(format, {format.width() - 14, format.height() / 2});
    EXPECT_THAT(menuTitles(dynamic_cast<QMenu&>(openPopup())),
                ElementsAre("Two's Complement", "One's Complement", "Sign-Magnitude"));
    press(Qt::Key_Escape);

    pick("behavior", {"Toggle (Button)"});
    pick("orvidBehavior", {"Increment"});
    for (const char* shown : {"low value", "incrementBy", "keyRepeat", "wrapAround"})
        EXPECT_TRUE(findShowing(panel(), shown)) << shown;
    // The knob now acts as a button: moving it to its end no longer sets a position but adds one
    // increment of 0.1 to the -12.0 dB left from above.
    turn("knob", Qt::Key_End);
    EXPECT_EQ(reading("Keys.Volume"), "-11.9 dB");

    // The first step back leads from the value page to the page of the assignment, where learning
    // is still paused; only the second reaches the list and lets it go on.
    tap("backButton");
    EXPECT_TRUE(window().surface().isLearningPaused);
    tap("backButton");
    EXPECT_FALSE(window().surface().isLearningPaused);
}

TEST_F(Learning, TheMoreMenuLearnsShortcutsAndDeletesByScope) {
    learn({"Keys.Volume"});
    // Changes the mode for assignments made from now on. Pan, learned after it, is shown under
    // "Channel Strip", while Volume keeps the mode it was learned with.
    pick("moreMenu", {"Prefer Focused Track Mode for New Assignments"});
    learn({"Keys.Pan"});
    // Picking the shortcut also starts learning, so a press of the button completes the row with
    // CC 80. Learning then has to be stopped before the button can do its work.
    pick("moreMenu", {"Create Assignment to Keyboard Shortcut", "Select Next Track"});
    tap("button");
    tap("learnButton");
    EXPECT_THAT(rows(), ElementsAre(AllOf(HasSubstr("Select Next Track"), HasSubstr("CC 80")),
                                    AllOf(HasSubstr("Channel Strip"), HasSubstr("Pan")), HasSubstr("Volume")));
    // The same button now carries out the shortcut and moves the selection on to the Bass track.
    tap("button");
    EXPECT_TRUE(accessibleState(find(window(), "Bass")).checked);

    // The alert lies inside the panel and is not a window of its own, so its button is looked up
    // from there.
    const auto confirm = [&] {
        click(find(find(panel(), "alert"), "Delete"));
        wait();
    };
    // Removes just the Pan row. The shortcut and the Volume assignment do not belong to the
    // project and go only with the second, wider command.
    pick("moreMenu", {"Delete All Project Assignments"});
    confirm();
    EXPECT_THAT(rows(), ElementsAre(HasSubstr("Select Next Track"), HasSubstr("Volume")));
    pick("moreMenu", {"Delete All Assignments"});
    confirm();
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(texts(), Contains(noAssignments));
}

TEST_F(Learning, AnyMIDIPortMendsAnAssignmentWhosePortIsUnplugged) {
    learn({"Keys.Volume"});
    // With its port gone the assignment stays in the list, marked inactive, and the knob no longer
    // moves the volume from 0.0 dB.
    tap("plug1");
    EXPECT_TRUE(accessibleState(row(0)).selected);
    EXPECT_EQ(row(0).accessibleDescription(), "inactive assignment");
    turn("knob", Qt::Key_End);
    EXPECT_EQ(reading("Keys.Volume"), "0.0 dB");

    openRow(0);
    QWidget& control = find(panel(), "midiDeviceControl");
    // Name and value are joined, so the test does not depend on which of the two carries the name
    // of the missing port.
    EXPECT_THAT(accessibleName(control) + accessibleValue(control), HasSubstr("⚠️ (Studio Keys)"));
    tap("midiDeviceControl");
    pick("port", {"Any MIDI Port"});
    tap("backButton");
    tap("backButton");
    EXPECT_EQ(row(0).accessibleDescription(), "");

    // Once any port is accepted, a change of this setting does not matter: the knob reaches the
    // volume and takes it to -60.0 dB.
    turn("sendsOn", Qt::Key_Down);
    turn("knob", Qt::Key_Home);
    EXPECT_EQ(reading("Keys.Volume"), "-60.0 dB");
}

TEST_F(Learning, AParametersNameIsOnlyEverText) {
    // Holds what could be mistaken for something else on its way to the screen: a link, an
    // ampersand and a format placeholder. The list and the help text must both show it letter for
    // letter.
    const std::string name = R"(<a href="x">y</a> & %@)";
    learn({"Keys.Volume"});
    window().surface().mixer.document.edit(
        "Rename", [&](auto& strips) { strips.front().parameters.at(example::MixerParameterID::volume).name = name; });
    // The edit above changes the mixer's document directly, so the list is told by hand to read
    // the names again.
    window().surface().assignments.settingsDidChange.send();
    wait();
    EXPECT_THAT(rows(), ElementsAre(HasSubstr(name)));

    openRow(0);
    tap("MIDI Feedback");
    // The footer is a label with markup. Turned back into plain text it must contain the name
    // unchanged, which holds only if the name was escaped when it was put in.
    const QString markup = find<QLabel>(panel(), "helpFooter").text();
    EXPECT_THAT(QTextDocumentFragment::fromHtml(markup).toPlainText().toStdString(),
                HasSubstr("when the " + name + " value"));
    // The one link is the footer's own. An unescaped name would bring a second.
    EXPECT_EQ(markup.count("<a "), 1);
}

TEST_F(Learning, TheMixersSlidersSpeakWhatTheyShowAndCanStillBeSet) {
    // The value and the text that a screen reader reads, and the value that the label beside the slider shows.
    const auto readings = [this](const std::string& parameter) {
        QWidget& slider = find(window(), parameter);
        QAccessibleInterface& spoken = *QAccessible::queryAccessibleInterface(&slider);
        const QAccessibleTextInterface* text = spoken.textInterface();
        const QList<QLabel*> labels = slider.parentWidget()->findChildren<QLabel*>();
        // The words "no text" and "no label" stand in for a missing part, so the comparison fails
        // with a readable message and nothing is read through a null pointer.
        return std::vector{spoken.text(QAccessible::Value).toStdString(),
                           text ? text->text(0, text->characterCount()).toStdString() : "no text",
                           labels.isEmpty() ? "no label" : labels.back()->text().toStdString()};
    };
    using Readings = std::vector<std::string>;
    // With parentheses this makes three equal strings, so a slider passes only if its value, its
    // text and its label agree.
    EXPECT_EQ(readings("Keys.Volume"), Readings(3, "0.0 dB"));
    EXPECT_EQ(readings("Keys.Pan"), Readings(3, "0"));
    EXPECT_EQ(readings("Bass.Cutoff"), Readings(3, "80 %"));

    QAccessibleInterface& volume = *QAccessible::queryAccessibleInterface(&find(window(), "Keys.Volume"));
    EXPECT_EQ(volume.role(), QAccessible::Slider);
    ASSERT_TRUE(volume.valueInterface());
    // Sets the slider the way assistive technology does, through the accessibility interface. The
    // assertion above is needed because this line uses the pointer.
    volume.valueInterface()->setCurrentValue(volume.valueInterface()->minimumValue());
    wait();
    EXPECT_EQ(readings("Keys.Volume"), Readings(3, "-60.0 dB"));
    EXPECT_EQ(find(window(), "Keys.Volume").accessibleDescription(), "") << "The value is not spoken twice";
}

TEST_F(Learning, UndoInMidDragOfAFaderEndsTheDrag) {
    QWidget& fader = find(window(), "Keys.Volume");
    const auto& slider = static_cast<QAbstractSlider&>(fader);
    const std::string before = accessibleValue(fader);
    // The handle's centre, reckoned with 8 pixels of margin on either side. In a fader 216 pixels
    // wide at half its maximum this is 8 + 200 / 2 = 108. The product comes before the division,
    // as whole numbers would otherwise round the fraction down to 0.
    Drag drag(fader, {8 + (fader.width() - 16) * slider.value() / slider.maximum(), fader.height() / 2});
    drag.by(-30, 0);
    wait();
    const std::string dragged = accessibleValue(fader);
    EXPECT_NE(dragged, before);
    press(Qt::Key_Z, Qt::ControlModifier);
    // The button is still down after the Undo, so this move must leave the value where the Undo
    // put it.
    drag.by(-30, 0);
    drag.release();
    wait();
    EXPECT_EQ(accessibleValue(fader), before);
    host().history()->redo();
    wait();
    // Redo returns to the value from before the Undo and has nothing further to redo, so the move
    // after the Undo was not recorded.
    EXPECT_EQ(accessibleValue(fader), dragged);
    EXPECT_FALSE(host().history()->stack().canRedo());
}

TEST_F(Learning, OneTurnOfADialIsOneUndoStepWithItsJumpOnThePress) {
    for (const auto& [control, parameter] : {std::pair{"encoder", "Keys.Pan"}, {"knob", "Keys.Cutoff"}}) {
        SCOPED_TRACE(control);
        // The control is taught by hand here because each round of the loop uses a different one:
        // first the encoder, then the knob.
        tap("learnButton");
        touch(parameter);
        turn(control);
        tap("learnButton");
        const std::string before = reading(parameter);

        QWidget& dial = find(window(), control);
        // Pressed at a quarter of the width, away from the middle, so that the press alone already
        // changes the value.
        Drag drag(dial, {dial.width() / 4, dial.height() / 2});
        wait();
        const std::string pressed = reading(parameter);
        EXPECT_NE(pressed, before) << "A dial jumps to where it is pressed";
        drag.by(0, -20);
        drag.release();
        wait();
        const std::string turned = reading(parameter);
        EXPECT_NE(turned, pressed);

        // A single Undo must take back both the jump on the press and the turn that followed, and
        // Redo must bring back the end of the turn rather than the jump.
        press(Qt::Key_Z, Qt::ControlModifier);
        wait();
        EXPECT_EQ(reading(parameter), before);
        host().history()->redo();
        wait();
        EXPECT_EQ(reading(parameter), turned);
    }
}

TEST_F(Learning, ASliderThatJumpsToTheMiddleButtonIsOneUndoStepToo) {
    QWidget& fader = find(window(), "Keys.Volume");
    const std::string before = reading("Keys.Volume");
    // The mouse events go to the native window in its coordinates, so Qt itself finds the slider
    // beneath them, as it does for a real mouse.
    QWindow* shown = fader.window()->windowHandle();
    const QPoint groove = fader.mapTo(fader.window(), QPoint(fader.width() / 4, fader.height() / 2));
    QTest::mousePress(shown, Qt::MiddleButton, {}, groove);
    wait();
    const std::string pressed = reading("Keys.Volume");
    EXPECT_NE(pressed, before);
    // The move keeps the button down and is followed by a release at the same spot, so jump and
    // drag form one gesture that the single Undo below has to reverse.
    QTest::mouseMove(shown, groove + QPoint(20, 0));
    QTest::mouseRelease(shown, Qt::MiddleButton, {}, groove + QPoint(20, 0));
    wait();
    EXPECT_NE(reading("Keys.Volume"), pressed);

    press(Qt::Key_Z, Qt::ControlModifier);
    wait();
    EXPECT_EQ(reading("Keys.Volume"), before);
}

TEST_F(Learning, AnOpenListKeepsUndoFromChangingTheValueBehindIt) {
    auto& mode = find<QComboBox>(window(), "Keys.Mode");
    click(mode);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    wait();
    EXPECT_EQ(mode.currentText().toStdString(), "Band Pass");

    click(mode);
    // The list is open, so the key must stop there: the mode behind it keeps "Band Pass". After
    // Escape the same key reaches the history and brings back "Low Pass".
    press(Qt::Key_Z, Qt::ControlModifier);
    wait();
    EXPECT_EQ(mode.currentText().toStdString(), "Band Pass");
    press(Qt::Key_Escape);
    press(Qt::Key_Z, Qt::ControlModifier);
    wait();
    EXPECT_EQ(mode.currentText().toStdString(), "Low Pass");
    EXPECT_TRUE(host().history()->stack().canRedo());
}

TEST_F(Learning, AFaderDestroyedInMidDragClosesItsUndoStep) {
    // Reads the model and not the fader, which is gone by the end of the test.
    const auto keysVolume = [this] {
        return window().surface().mixer.parameter(0, example::MixerParameterID::volume)->position;
    };
    const float before = keysVolume();
    // The fader can only have the focus in an active window, and the test needs it to lose that
    // focus while it is being destroyed.
    window().activateWindow();
    settle();
    QWidget& fader = find(window(), "Keys.Volume");
    const auto& slider = static_cast<QAbstractSlider&>(fader);
    Drag drag(fader, {8 + (fader.width() - 16) * slider.value() / slider.maximum(), fader.height() / 2});
    drag.by(-30, 0);
    wait();
    // These three make sure that a drag is really in progress, with focus and an open undo group.
    // Without them the checks after the deletion could pass without having tested anything.
    ASSERT_TRUE(slider.isSliderDown());
    ASSERT_TRUE(fader.hasFocus());
    ASSERT_EQ(host().history()->openGroupCount(), 1);
    const float dragged = keysVolume();
    EXPECT_NE(dragged, before);

    // Its view goes, and the fader loses the focus only once it is no longer a slider.
    delete fader.parentWidget();
    wait();
    EXPECT_EQ(host().history()->openGroupCount(), 0);
    // The rest of the gesture arrives after the fader is gone and must not change the value.
    drag.by(-30, 0).release();
    wait();
    EXPECT_EQ(keysVolume(), dragged);
    // The interrupted drag was closed as a proper step and not thrown away, so one Undo returns to
    // the value before it.
    host().history()->undo();
    EXPECT_EQ(keysVolume(), before);
}

TEST(LearningFlood, TheListIsRebuiltNoMoreOftenThanTheThrottleAllows) {
    ManualQueue queue;
    const auto surface = std::make_shared<example::ControlSurface>(std::make_shared<example::UndoHistory>());
    int rebuilds = 0;
    ProductionMIDILearnFactory factory(
        {.controlSurfaceFactory = std::make_shared<example::ControlSurfaceFactory>(surface),
         .isLearningDidChange = [&](bool) { ++rebuilds; }});
    // The factory has no controller until it has built a panel, and none again once that panel is
    // destroyed, as the last line checks.
    EXPECT_FALSE(factory.controller());
    std::unique_ptr<QWidget> panel(factory.midiLearnPanelView(std::make_shared<MIDILearnNavigationBarUpdateTrigger>()));
    factory.controller()->panelDidOpen();
    showWindow(*panel);

    surface->assignments.learnNew();
    for (const int number : {1, 2}) {
        // Here the MIDI message comes first and the touch second, the reverse of the journeys
        // above; either order completes an assignment.
        surface->receive({1, {.number = number}, 0});
        surface->touch(0, example::MixerParameterID::volume);
    }
    surface->assignments.stopLearning();
    // Lets the updates that learning set off run out, so that the rows looked up next are settled
    // and the count can start from zero.
    queue.advance(1s);
    settle();
    // Guarded pointers turn null if a row is destroyed. A new row that happened to get the same
    // address could not pass for the old one.
    const QPointer<QWidget> changing = &find(*panel, "controlRow_0");
    const QPointer<QWidget> unchanged = &find(*panel, "controlRow_1");

    rebuilds = 0;
    const Uuid id = surface->assignments.all().front().id;
    // 10,000 renames, with the clock moved by 1 ms after every tenth, spread over 1000 ms. About
    // 20 rebuilds in that time are one in 50 ms; without a throttle there could be thousands.
    for (int callback = 1; callback <= 10'000; ++callback) {
        surface->assignments.nameControl(id, std::to_string(callback));
        if (callback % 10 == 0)
            queue.advance(1ms);
        if (callback % 100 == 0)
            settle();
    }
    EXPECT_THAT(rebuilds, AllOf(testing::Ge(19), testing::Le(21)));
    // One more interval lets the last rename through. The name must end in 10000, so the throttle
    // may delay the final state but not drop it, and both rows must still be the same widgets.
    queue.advance(50ms);
    settle();
    EXPECT_EQ(&find(*panel, "controlRow_0"), changing);
    EXPECT_EQ(&find(*panel, "controlRow_1"), unchanged);
    EXPECT_THAT(accessibleName(find(*panel, "controlRow_0")), HasSubstr("10000"));

    panel.reset();
    EXPECT_FALSE(factory.controller());
}

// The same fixture on the scene that also shows the debug information.
struct LearningWithDebugInfo : MIDILearnJourney {
    LearningWithDebugInfo() : MIDILearnJourney("midi-learn-debug") {}
};

TEST_F(LearningWithDebugInfo, TheRawSettingsAndTheOpenPageFollowTheHost) {
    learn({"Keys.Cutoff"});
    openRow(0);
    // 4A is hexadecimal for 74, the controller number that the other tests show as CC 74, and B0
    // is the MIDI status byte for a control change on the first channel.
    EXPECT_THAT(texts(), AllOf(Contains("B0 4A Lo7"), Contains("Scaled"), Contains("0/127/false")));
    tap("Value");
    pick("behavior", {"Relative (Encoder Knob)"});
    EXPECT_THAT(texts(), AllOf(Contains("Relative"), Contains("Two's Complement")));

    EXPECT_TRUE(findShowing(panel(), "low value"));
    // The focus moves to another track while the value page is open. The page has to follow at
    // once and drop the range, without being left and opened again.
    window().surface().mixer.focus(2);
    wait();
    EXPECT_FALSE(findShowing(panel(), "low value")) << "That track has no filter";
}

} // namespace
} // namespace zq::test
