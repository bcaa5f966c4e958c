/*
 * Edits a fake assignment through the production interactor, as the settings panel would, and
 * compares the view models with the stored settings. Requests go in through small helpers, and
 * values come out of the component builder after an update. Because the tests hold the settings by
 * reference, they can also change them without the interactor knowing, which shows what is read
 * afresh and what waits for a notice from the host. Extreme numbers check that clamping comes
 * before narrowing.
 */
#include "MIDILearn/Engine/FakeControlSurface.h"
#include "ZQApplication/MIDILearn/Engine/AssignmentTexts.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentInteractor.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentParameterID.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNotifications.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/Platform/Cases.h"

#include <QLocale>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

using ID = MIDILearnAssignmentParameterID;
using enum MIDILearnAssignmentParameterID;
using testing::ElementsAre;
using testing::IsEmpty;

struct AssignmentEditing : testing::Test {
    AssignmentEditing() { components.build<ID>(interactor); }

    // Updates the interactor first, so direct edits of the settings are visible in the result.
    // Menus built from the host's ports or from discrete values still need their own notice.
    ParameterViewModel& shown(ID id) {
        interactor->update();
        return *components.viewModel()->parameter(id);
    }
    std::string text(ID id) { return shown(id).stringValue(); }

    std::vector<ParameterMenuChoice> choices(ID id) {
        std::vector<ParameterMenuChoice> all;
        for (const ParameterMenuItem& entry : *shown(id).menuItems()) {
            // Flattens one level of submenus: an entry with children is replaced by them, any
            // other entry is wrapped in a vector of its own. Both branches yield a temporary copy,
            // which lives until the loop ends.
            for (const ParameterMenuItem& item : entry.children() ? *entry.children() : std::vector{entry}) {
                if (item.displayInMenu())
                    all.push_back(std::get<ParameterMenuChoice>(item));
            }
        }
        return all;
    }
    std::vector<std::string> menu(ID id) {
        std::vector<std::string> labels;
        for (const auto& choice : choices(id))
            labels.push_back(choice.label);
        return labels;
    }

    void pick(ID id, const std::string& label) {
        const auto offered = choices(id);
        const auto choice = std::ranges::find(offered, label, &ParameterMenuChoice::label);
        // A failed ASSERT leaves only this helper, so the choice is not dereferenced, but the
        // calling test goes on and may report further failures.
        ASSERT_NE(choice, offered.end()) << label;
        interactor->setParameter(SelectableParameterChangeRequest{id, choice->id});
    }
    void set(ID id, Number value) { interactor->setParameter(NumericParameterChangeRequest{id, value}); }
    // Sends an amount to move by, whereas set sends the value to arrive at.
    void step(ID id, Number steps) { interactor->changeParameter(NumericParameterChangeRequest{id, steps}); }
    void enter(ID id, const std::string& typed) { interactor->setParameter(StringParameterChangeRequest{id, typed}); }
    void turn(ID id, bool isOn) { interactor->setParameter(BoolParameterChangeRequest{id, isOn}); }

    std::shared_ptr<FakeControlSurface> host = std::make_shared<FakeControlSurface>();
    std::shared_ptr<FakeAssignment> assignment = std::make_shared<FakeAssignment>();
    // Refers into the object above, so it must be declared after it, and the tests must go on
    // using that same object.
    FakeAssignment::Settings& is = assignment->is;
    // The fake fills two host roles here. The last argument turns off the announcement of updates,
    // which the final test turns on.
    std::shared_ptr<MIDILearnAssignmentInteractor> interactor =
        std::make_shared<MIDILearnAssignmentInteractor>(Uuid::create(), assignment, host, host, false);
    ParameterComponentsBuilder components;
};

TEST_F(AssignmentEditing, TheHeadersDescribeBothHalves) {
    EXPECT_EQ(text(orvidControlSubheader), "Focused Track");
    is.parameterName2 = "Filter";
    // The track's name appears only once the assignment is pinned to a track; until then the
    // second line is left out.
    is.trackType = AssignTrackType::pinnedToTrack;
    EXPECT_EQ(text(orvidControlSubheader), "Filter\nTrack 2");
    is.assignmentClass = AssignClass::keyCommand;
    EXPECT_EQ(text(orvidControlSubheader), "Keyboard Shortcut");
    EXPECT_FALSE(shown(orvidControlSubheader).isEnabled());

    is.midiStatus = 0xBF;
    EXPECT_EQ(text(midiControlHeaderLong), "Control Change 74");
    // The low four bits of 0xBF are 15, which is shown as channel 16.
    EXPECT_EQ(text(midiControlSubheader), "Channel 16\nKeys");
    enter(midiControllerName, "Knob 1");
    is.isMIDIInputAvailable = false;
    EXPECT_EQ(text(midiControlHeaderLong), "Knob 1");
    // With a custom name in the header, the message itself moves down here. "Ch 1" is the fake's
    // fixed text and does not follow the status.
    EXPECT_EQ(text(midiControlSubheader), "CC74 • Ch 1\n⚠️ (Keys)");

    // Typing the default name, in its long or short form, stores an empty name, so the control
    // goes back to having no name of its own.
    for (const char* defaultName : {"Control Change 74", "CC74"}) {
        is.controlName = "Knob 1";
        enter(midiControllerName, defaultName);
        EXPECT_EQ(is.controlName, "");
    }
}

TEST_F(AssignmentEditing, TheRangeIsExplainedInTheMessagesOwnValues) {
    EXPECT_EQ(text(continuousRangeExplanation), "The values of CC 74 (0 to 127) are scaled onto the Range.");
    // With 14 bits the highest value is 2^14 - 1, or 16,383.
    is.valueChangeHasHi7 = true;
    EXPECT_THAT(text(continuousRangeExplanation), testing::HasSubstr("(0 to 16,383)"));
    // Pitch bend also has 14 bits but is centred on zero, so half of its 16,384 values lie below:
    // -8192 to 8191.
    is.midiStatus = 0xE3;
    EXPECT_THAT(text(continuousRangeExplanation), testing::HasSubstr("(-8192 to 8191)"));
}

TEST_F(AssignmentEditing, AParametersNameAddsNoMarkupToTheFeedbackText) {
    // The name holds a link, angle brackets, a format placeholder and a final backslash. Each
    // special character must come out escaped, while the help link after it stays a real link.
    is.parameterName = "[a](b) <c> %@\\";
    EXPECT_EQ(text(midiFeedbackText),
              R"(Send values back to your MIDI controller when the \[a\]\(b\) \<c\> \%\@\\ value)"
              " changes. [Learn\u00a0more…](" +
                  std::string(AssignmentTexts::feedbackHelpLink) + ")");
}

TEST_F(AssignmentEditing, ThePortMenuFollowsTheHostWhenTold) {
    EXPECT_THAT(menu(midiControllerPort), ElementsAre("Any MIDI Port"));
    // 65536 + 3 would turn into port 3 if cut to 16 bits and be confused with "Keys", so it has to
    // be left out of the menu.
    host->ports = {{3, true, "Keys"}, {65536 + 3, true, "Out of range"}, {7, false, "Pads"}};
    // The menu still shows the old list, because the host has not yet reported a change.
    EXPECT_THAT(menu(midiControllerPort), ElementsAre("Any MIDI Port"));
    interactor->midiInputPortsDidChange();
    EXPECT_THAT(menu(midiControllerPort), ElementsAre("Keys", "⚠️ (Pads)", "Any MIDI Port"));
    EXPECT_EQ(shown(midiControllerPort).labelsOfSelectedMenuItem().label, "Any MIDI Port");
    pick(midiControllerPort, "⚠️ (Pads)");
    EXPECT_EQ(is.MIDIInput, 7);
}

TEST_F(AssignmentEditing, TheDiscreteValuesFollowTheHostWhenTold) {
    EXPECT_THAT(menu(paramMaxDiscreteValue), IsEmpty());
    is.discreteValues = {{"Low", 0}, {"Mid", 0.5f}, {"High", 1}};
    interactor->discreteValuesDidChange();
    pick(paramMinDiscreteValue, "High");
    pick(paramMaxDiscreteValue, "Mid");
    // Inversion is not stored but follows from the range: the minimum is now 1 and the maximum
    // 0.5. The request below swaps the two ends although it carries the value already shown, which
    // gives 0.5 to 1.
    EXPECT_TRUE(shown(invert).boolValue());
    turn(invert, true);
    EXPECT_EQ(std::pair(is.paramMin, is.paramMax), std::pair(0.5f, 1.f));
}

TEST_F(AssignmentEditing, AMidiBehaviorBringsItsOwnChoices) {
    EXPECT_THAT(menu(midiBehavior), ElementsAre("Absolute (Knob/Fader)", "Relative (Encoder Knob)", "Toggle (Button)"));
    EXPECT_THAT(menu(orvidBehavior), IsEmpty());
    EXPECT_FALSE(shown(relativeFormat).isVisible());

    pick(midiBehavior, "Relative (Encoder Knob)");
    EXPECT_TRUE(shown(relativeFormat).isVisible());
    EXPECT_THAT(menu(relativeFormat), ElementsAre("Two's Complement", "One's Complement", "Sign-Magnitude"));

    pick(midiBehavior, "Toggle (Button)");
    pick(orvidBehavior, "Increment");
    EXPECT_EQ(shown(selectedOrvidBehavior).selectedValue(), 5);
    // Wrapping around is stored in the mode itself: an increment that wraps uses rotate.
    turn(wrapAround, true);
    EXPECT_EQ(is.valueMode, AssignValueMode::rotate);

    is.midiStatus = 0x90;
    // The status was changed directly, so the menu is marked for rebuilding before it is read
    // again.
    interactor->setMenuItemsNeedUpdate(midiBehavior);
    EXPECT_THAT(menu(midiBehavior), ElementsAre("Toggle"));
}

TEST_F(AssignmentEditing, ACustomAssignmentGetsItsMidiBehaviorsBackOnceItMakesSense) {
    is.valueMode = AssignValueMode::direct;
    // A custom assignment offers no MIDI behaviors, yet its label still says "Custom". Picking a
    // parameter behavior writes a recognisable mode, and the three choices return.
    EXPECT_THAT(menu(midiBehavior), IsEmpty());
    EXPECT_EQ(shown(midiBehavior).labelsOfSelectedMenuItem().label, "Custom");
    pick(orvidBehavior, "Toggle on Press");
    EXPECT_EQ(shown(midiBehavior).labelsOfSelectedMenuItem().label, "Toggle (Button)");
    EXPECT_EQ(menu(midiBehavior).size(), 3u);
}

TEST_F(AssignmentEditing, ARangeEndIsSetAsTextAndSteppedInHundredths) {
    EXPECT_EQ(text(paramMin), "-60");
    EXPECT_EQ(shown(paramMin).unit.label, "dB");
    // The value goes to the host as text, without needless zeros and with at most three decimals
    // here: 0.12345 becomes "0.123".
    for (const auto& [value, sent] : {std::pair(-12.5, "-12.5"), {100, "100"}, {0, "0"}, {0.12345, "0.123"}}) {
        set(paramMax, value);
        EXPECT_EQ(is.paramMaxValueString, sent);
    }
    // The text follows the default locale, so 1.5 is sent with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German));
    is.paramMax = 0.5f;
    set(paramMinForSetValue, 1.5);
    EXPECT_EQ(is.paramMinValueString, "1,5");
    // Setting the value for this behavior also moves the other end of the range, from 0.5 to 1.
    EXPECT_EQ(is.paramMax, 1);

    // A step is one hundredth of the range: 25 steps from 0 give 0.25, and 500 more would give
    // 5.25, which is held at 1.
    step(paramMin, 25);
    EXPECT_FLOAT_EQ(is.paramMin, 0.25f);
    step(paramMin, 500);
    EXPECT_EQ(is.paramMin, 1);
    // A step from NaN must lead back to a usable number, here 0.
    is.paramMax = NAN;
    step(paramMax, 1);
    EXPECT_EQ(is.paramMax, 0);

    // One missing text is not enough; the values count as unavailable only when both ends are
    // empty.
    enter(paramMinValueString, "");
    EXPECT_FALSE(shown(paramValuesUnavailable).boolValue());
    enter(paramMaxValueString, "");
    EXPECT_TRUE(shown(paramValuesUnavailable).boolValue());
}

TEST_F(AssignmentEditing, WholeNumbersAreClampedBeforeTheyAreNarrowed) {
    // Some inputs would look valid if narrowed first: 256 becomes 0 in eight bits, and 65539
    // becomes 3 in sixteen.
    const std::tuple<ID, double, const char*> cases[] = {
        {maxMIDIValue, 200, "127"},        {maxMIDIValue, 256, "127"},  {maxMIDIValue, -1, "0"},
        {globalResolution, 65539, "9999"}, {globalResolution, -5, "2"}, {incrementBy, 1e30, "327"},
        {incrementBy, -500, "-327"},
    };
    // The three fields have different types, so they are compared as text. The cast cuts off any
    // fraction of multiply.
    const auto stored = [&](ID id) {
        return std::to_string(id == maxMIDIValue       ? is.maxMIDIValue
                              : id == globalResolution ? is.resolution
                                                       : int(is.multiply));
    };
    for (const auto& [id, value, expected] : cases) {
        set(id, value);
        EXPECT_EQ(stored(id), expected) << value;
    }

    // The sum of 65,534 does not fit into sixteen bits, so it has to be formed in a wider type
    // before it is limited to 9999.
    is.resolution = 32767;
    step(globalResolution, 32767);
    EXPECT_EQ(is.resolution, 9999);
    // Infinity ends at the upper limit, and NaN counts as 0 before the step. Fractions are cut
    // off, not rounded: -2.9 plus 1 gives -1.
    for (const auto& [multiply, expected] : {std::pair(INFINITY, 327.f), {NAN, 1}, {-2.9f, -1}}) {
        is.multiply = multiply;
        step(incrementBy, 1);
        EXPECT_EQ(is.multiply, expected);
    }
}

TEST_F(AssignmentEditing, EveryParameterIsMappedEvenWithoutAnAssignmentAndUpdatesCanBeAnnounced) {
    struct Counter : ParameterStoreDelegate {
        void didUpdateParameters(std::vector<ParameterData> parameters) override { count = parameters.size(); }
        std::size_t count = 0;
    };
    const auto counter = std::make_shared<Counter>();
    std::vector<std::size_t> countsWhenAnnounced;
    // Notes how many parameters the delegate had received when the announcement came. An
    // announcement sent before the delegate was served would record 0.
    const auto observer = NotificationCenter::defaultCenter().addObserver(
        midiLearnAssignmentDidUpdateNotification, [&] { countsWhenAnnounced.push_back(counter->count); });

    // This interactor was built without announcements, so its update must leave no entry. The
    // single entry expected below comes from the second one, which has no assignment and still has
    // to deliver every parameter.
    interactor->update();
    MIDILearnAssignmentInteractor debugging(Uuid::create(), nullptr, host, host, true);
    debugging.setDelegate(counter);
    debugging.update();
    EXPECT_THAT(countsWhenAnnounced, ElementsAre(allCases<ID>().size()));
}

} // namespace
} // namespace zq::test
