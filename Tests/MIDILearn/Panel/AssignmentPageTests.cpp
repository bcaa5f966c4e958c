/*
 * Drives the floating panel through its assignment pages and compares what they show with what a
 * fake host holds. The fixture presents the panel on a Host; tests change the host's single
 * assignment through the reference is, navigate with open(), tap() and pick(), and read a page
 * back as text with outline(). Pages do not follow the host by themselves, so a test that changes
 * host data has to make the page appear again or commit an edit before it looks. Calls the panel
 * makes on the host are recorded in order and compared too.
 */
#include "MIDILearn/Engine/FakeControlSurface.h"
#include "Support/ManualQueue.h"
#include "Support/Widgets.h"
#include "ZQApplication/MIDILearn/Engine/AssignmentTexts.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNotifications.h"
#include "ZQApplication/MIDILearn/MIDILearnFloatingPanel.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/HelpFooter.h"
#include "ZQApplication/MIDILearn/Panel/MIDILearnDebugPanelAssignmentDetailsView.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

#include <QTextDocumentFragment>
#include <gmock/gmock.h>

namespace zq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

// Adds to the fake assignment the answers that decide which rows the pages offer: a game
// controller button and the ability to be pinned.
struct PanelAssignment : FakeAssignment {
    std::string gameButton;
    bool canBePinned = false;

    std::string gameControllerButton() const override { return gameButton; }
    // Tied to the button on purpose: naming one makes the assignment a game controller's and takes
    // the MIDI Feedback row away in the same step.
    bool isFeedbackPossible() const override { return gameButton.empty(); }
    bool canBePinnedToTrack() const override { return canBePinned; }
    Int resultingTrackNumber() const override { return 2; }
};

// One object plays the factory, the controller, the list of recent assignments and the touched
// parameter list, so calls made through different interfaces land in one ordered record. It hands
// itself out with shared_from_this(), which throws unless a shared_ptr already owns the host;
// never put one on the stack.
struct Host : FakeControlSurface, CSControlSurfaceFactory, std::enable_shared_from_this<Host> {
    std::shared_ptr<PanelAssignment> assignment = std::make_shared<PanelAssignment>();

    std::shared_ptr<CSAssignment> assignmentForId(const Uuid& id) const override {
        // The list must not be empty, as front() is read before anything is compared. An unknown
        // id yields a null object rather than a null pointer. The explicit conversion gives both
        // branches of the conditional a common type.
        return id == list.front()->id ? std::shared_ptr<CSAssignment>(assignment)
                                      : std::make_shared<CSAssignmentNullObject>();
    }
    void enableMidiLearnUpdate() override { calls.emplace_back("enable"); }
    void disableMidiLearnUpdate() override { calls.emplace_back("disable"); }

    std::shared_ptr<CSControlSurfaceController> createControlSurfaceController() override { return shared_from_this(); }
    std::shared_ptr<CSLearnRecentAssignments> recentAssignments() override { return shared_from_this(); }
    std::shared_ptr<CSTouchedParamIdentifierListProvider> touchedParamIdentifierListProvider() override {
        return shared_from_this();
    }
    std::shared_ptr<CSIncomingMIDIMessageHistory> midiMessageHistory() override {
        return std::make_shared<CSIncomingMIDIMessageHistory>();
    }
};

struct AssignmentPages : testing::Test {
    AssignmentPages() {
        // The item has to be there before the panel is presented, since assignmentForId() reads
        // the front of the list.
        host->add();
        panel->present();
        settle();
    }

    void tap(const std::string& name) { click(find(*panel, name)); }
    void open(const std::string& page = {}) {
        // Goes back until no back button shows, then enters again from the list. The page thus
        // appears anew and reads the host, even if it was open already.
        while (findShowing(*panel, "backButton"))
            tap("backButton");
        tap("orvidControl");
        if (!page.empty())
            tap(page);
    }
    void pick(const std::string& identifier, const std::string& entry) {
        tap(identifier);
        pickFromMenu({entry});
    }

    /// The identifier of the row or of its one control, or else its label.
    static std::string nameOf(const PropertyRow& row) {
        const auto* control = row.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // The row's own name wins; the child's is taken only when the row has none. The "#" keeps
        // identifiers such as "#focusedTrack" apart from visible labels such as "Value".
        const QString identifier = control && row.objectName().isEmpty() ? control->objectName() : row.objectName();
        return identifier.isEmpty() ? row.label() : "#" + identifier.toStdString();
    }

    /// The page from top to bottom: its headers, rows and footers.
    Texts outline(const std::string& page) const {
        QWidget& root = find(*panel, page);
        // Keyed by vertical position, so walking the map gives reading order whatever order the
        // widgets were created in. Two widgets at the same height share one entry, and the one
        // visited later wins.
        std::map<int, std::string> lines;
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            const int y = widget->mapTo(&root, QPoint()).y();
            if (const auto* row = dynamic_cast<PropertyRow*>(widget); row && row->isVisible())
                lines[y] = nameOf(*row);
            else if (const auto* label = dynamic_cast<Label*>(widget); label && label->isVisible())
                lines[y] = label->text().toStdString();
        }
        Texts texts;
        for (const auto& [y, text] : lines)
            texts.push_back(text);
        return texts;
    }

    ManualQueue queue;
    std::shared_ptr<Host> host = std::make_shared<Host>();
    // An alias into the assignment owned by the host: writing to it changes what the host reports,
    // without telling the panel. It would dangle if host->assignment were replaced by another
    // object.
    FakeAssignment::Settings& is = host->assignment->is;
    // Declared last because it is built from host, and so that it is destroyed before the host and
    // the queue.
    std::unique_ptr<MIDILearnFloatingPanel> panel =
        std::make_unique<MIDILearnFloatingPanel>(QRect(50, 50, 340, 185), host);
};

TEST_F(AssignmentPages, TheWindowReportsOpeningAndClosingButNotHiding) {
    EXPECT_THAT(host->takeCalls(), ElementsAre("restore", "opened"));
    panel->present();
    panel->hide();
    panel->present();
    tap("midi_learn_panel_close_button");
    EXPECT_TRUE(panel->isVisible());
    open();
    // The close button accounts for "enable" and entering the edit page for "disable". Hiding and
    // presenting again add nothing.
    EXPECT_THAT(host->takeCalls(), ElementsAre("enable", "disable"));

    panel->close();
    // Closing twice must not report twice: the three calls below appear once.
    panel->close();
    EXPECT_THAT(host->takeCalls(), ElementsAre("enable", "closed", "save"));

    panel->present();
    // Destroying a panel that is still presented ends with the same calls as close(): enable,
    // closed, save.
    panel.reset();
    EXPECT_THAT(host->takeCalls(), ElementsAre("restore", "opened", "disable", "enable", "closed", "save"));
}

TEST_F(AssignmentPages, TheEditPageReadsTheHostEachTimeItAppears) {
    open();
    EXPECT_THAT(outline("edit"), ElementsAre("Orvid Pro", "#orvidProControl", "MIDI Control", "#midiDeviceControl",
                                             "Details", "Value", "MIDI Feedback", "#deleteAssignment"));
    EXPECT_EQ(accessibleValue(find(*panel, "Value")), "Absolute (Knob/Fader)");

    tap("Value");
    // Changed while the Value page covers the edit page; going back makes the edit page appear and
    // read the host again.
    host->assignment->gameButton = "Button A";
    tap("backButton");
    EXPECT_THAT(outline("edit"), ElementsAre("Orvid Pro", "#orvidProControl", "Game Controller",
                                             "#gameControllerDeviceControl", "Details", "Value", "#deleteAssignment"));
}

TEST_F(AssignmentPages, TheContextPageOffersPinningOnlyWhereItIsPossible) {
    open("orvidProControl");
    EXPECT_EQ(accessibleName(find(*panel, "navigationTitle")), "Volume");
    // The footer is matched across its paragraph break, which checks that both paragraphs are
    // there and in this order.
    EXPECT_THAT(outline("context"),
                ElementsAre("Channel Strip Behavior", "#focusedTrack", HasSubstr("parameter.\n\nTo pin the")));

    host->assignment->canBePinned = true;
    open("orvidProControl");
    EXPECT_THAT(outline("context"), ElementsAre("Channel Strip Behavior", "#pinnedToTrack", "#focusedTrack",
                                                HasSubstr("instance.\n\nFocused track")));
    EXPECT_EQ(find<PropertyRow>(*panel, "pinnedToTrack").label(), "Pinned to Track 2");
}

TEST_F(AssignmentPages, EachKindOfControlAndParameterGetsItsEditor) {
    using enum AssignParameterKind;
    // The first three are entries of the behavior menu. The last two are mere markers that choose
    // the MIDI status and the Lo7 flag below and are never picked from a menu.
    const std::string knob = "Absolute (Knob/Fader)", encoder = "Relative (Encoder Knob)", button = "Toggle (Button)",
                      note = "note", program = "program";
    const struct {
        std::string control;
        AssignParameterKind kind;
        std::string behavior;
        // The expected end of the page's outline, joined with "|". Only the end is compared, so an
        // entry may begin in the middle of a sentence.
        std::string editor;
    } cases[]{
        {knob, continuous, "", "Orvid Pro|Range|The values of CC 74 (0 to 127) are scaled onto the Range."},
        {knob, onOff, "",
         "Orvid Pro|#invert|MIDI values 63 and below turn off Volume. MIDI values 64 and above turn it on."},
        {knob, keyCommand, "", "Orvid Pro|#orvidBehavior|Non-zero MIDI values trigger the keyboard shortcut."},
        {encoder, continuous, "",
         "Orvid Pro|Range|The interpreted values of CC 74 adjust Volume in steps over the Range.|#useGlobalResolution|#globalResolution"},
        {encoder, onOff, "",
         "#orvidBehavior|Turning the encoder clockwise turns on Volume. Turning the encoder counterclockwise turns it off."},
        {encoder, keyCommand, "", "#orvidBehavior|Moving the encoder triggers the keyboard shortcut."},
        {button, continuous, "Toggle on Release",
         "#orvidBehavior|#onValue|#offValue|Releasing the toggle sets the Volume to the On Value. Releasing the toggle again sets it to the Off Value."},
        {button, continuous, "Set Value on Press",
         "#orvidBehavior|#setValueValue|Pressing the toggle sets Volume to the Value."},
        {button, onOff, "Toggle (Momentary)",
         "#orvidBehavior|#invert|Pressing the toggle turns on Volume. Releasing the toggle turns it off."},
        {button, keyCommand, "",
         "#orvidBehavior|#repeatUntilReleased|Pressing the toggle performs the keyboard shortcut."},
        {note, continuous, "Increment",
         "#orvidBehavior|Range|Pressing the toggle increments the Volume within the Range.|#incrementBy|#keyRepeat|#wrapAround|To decrement the Volume, set Increment By to a negative value."},
        {note, onOff, "Toggle on Press",
         "#orvidBehavior|Pressing the toggle turns on Volume. Pressing the toggle again turns it off."},
        {note, onOff, "Set Value on Release",
         "#orvidBehavior|#setValueOnReleaseValue|Releasing the toggle sets the Volume value."},
        {program, continuous, "Set Value",
         "#orvidBehavior|#triggerValue|Pressing the trigger sets the Volume to the Value."},
        {program, continuous, "Increment",
         "trigger increments the Volume within the Range.|#incrementBy|#wrapAround|To decrement the Volume, set Increment By to a negative value."},
        {program, onOff, "Toggle",
         "#orvidBehavior|Pressing the trigger turns Volume on. Pressing the trigger again turns it off."},
        {program, onOff, "Set Value", "#orvidBehavior|#setValueValue|Pressing the trigger sets the Volume value."},
        {program, keyCommand, "", "#orvidBehavior|Pressing the trigger performs the keyboard shortcut."},
    };
    for (const auto& [control, kind, behavior, editor] : cases) {
        // The assignment that follows replaces all settings, not just the three named, so picks
        // from one case cannot leak into the next. Notes get status 0x90 and the others 0xB0. The
        // cast is needed because braces refuse to narrow the int that the conditional yields.
        SCOPED_TRACE(control + ", " + behavior);
        is = {.parameterKind = kind,
              .midiStatus = std::uint16_t(control == note ? 0x90 : 0xB0),
              .valueChangeHasLo7 = control != program};
        open("Value");
        if (control == encoder || control == button)
            pick("behavior", control);
        // The device behavior has to be picked first: a knob with a continuous parameter has no
        // orvidBehavior row at all. Cases without a behavior check the one the page starts with.
        if (!behavior.empty())
            pick("orvidBehavior", behavior);
        EXPECT_THAT(joined(outline("value"), "|"), testing::EndsWith(editor));
    }
}

TEST_F(AssignmentPages, TheRangeFollowsWhatTheHostKnowsOfTheParameter) {
    const auto range = [&] {
        open("Value");
        return joined(outline("value"), "|");
    };
    is.discreteValues = {{"Low", 0.f}, {"High", 1.f}};
    EXPECT_THAT(range(), HasSubstr("|#minimumValue|#maximumVlaue|"));
    is.paramMinValueString = is.paramMaxValueString = "";
    EXPECT_THAT(range(), HasSubstr("|Range Min|Range Max|"));
    is.discreteValues.clear();
    // Called just to reopen the page on the changed settings; the text is not needed.
    range();
    EXPECT_EQ(accessibleValue(find(*panel, "Range")), "Unavailable");
}

TEST_F(AssignmentPages, TypedRangeValuesReachTheHostAndTheEditorSurvivesThem) {
    open("Value");
    // A QPointer turns null when its widget is destroyed, so the comparison at the end fails if
    // the edit caused the field to be rebuilt.
    const QPointer box = &find(*panel, "high value");
    click(*box);
    type("3");
    press(Qt::Key_Return);
    EXPECT_EQ(is.paramMaxValueString, "3");
    EXPECT_EQ(is.paramMinValueString, "-60");
    EXPECT_EQ(&find(*panel, "high value"), box);
}

// The page hears nothing of what the host changes behind it, so its editor waits for the store to read the host, as the
// rows beside it do.
TEST_F(AssignmentPages, TheEditorChangesWithTheStoreAndNotBefore) {
    open("Value");
    const Texts range = outline("value");
    is.valueMode = AssignValueMode{7};
    // Forces a repaint of everything below the panel, to show that refreshing alone does not make
    // the store read the host.
    Refreshable::setNeedsRefreshBelow(*panel);
    Refreshable::flush();
    EXPECT_EQ(outline("value"), range);

    // Committing a value makes the store read the host again, and only then does the editor give
    // way to the notice for a mode it has no fields for.
    click(find(*panel, "high value"));
    type("3");
    press(Qt::Key_Return);
    EXPECT_THAT(joined(outline("value"), "|"), HasSubstr("can't be edited"));
}

TEST_F(AssignmentPages, OnlyTheHelpLinkBecomesALink) {
    // A name full of HTML, a format placeholder and a Markdown link. The raw string ends at the
    // last parenthesis, so the name itself ends in a backslash, right before the text that follows
    // it in the sentence. All of it must come out as plain characters.
    is.parameterName = R"(<a href="x">y</a> & %@ [z](file:///etc) \)";
    open("MIDI Feedback");
    const QString html = find<QLabel>(*panel, "helpFooter").text();
    EXPECT_THAT(QTextDocumentFragment::fromHtml(html).toPlainText().toStdString(),
                HasSubstr("when the " + is.parameterName + " value changes. Learn"));
    EXPECT_EQ(html.count("<a "), 1);
    EXPECT_THAT(html.toStdString(), HasSubstr("href=\"" + std::string(AssignmentTexts::feedbackHelpLink)));

    // A link in the translated text counts only if it points to the address the footer was given;
    // "help:there" is not "help:here", so no anchor is made.
    const auto translated = shown(new HelpFooter("help:here", [] { return "[there](help:there)"; }));
    EXPECT_THAT(translated->text().toStdString(), Not(HasSubstr("<a ")));
}

TEST_F(AssignmentPages, TheDebugViewShowsTheAnnouncedAssignment) {
    const auto view = shown(new MIDILearnDebugPanelAssignmentDetailsView(host));
    const auto values = [&] {
        Texts texts;
        for (const char* line : {"minMaxOnly", "paramMinMax", "multiply", "midiBehaviorLabel"})
            texts.push_back(find<QLabel>(*view, line).text().toStdString());
        return texts;
    };
    postAssignmentDidUpdate(host->list.front()->id);
    // An id of the wrong type and a notification with no data must both leave the shown values as
    // they were.
    NotificationCenter::defaultCenter().post("MIDILearnAssignmentDidUpdate", {{"recentItemId", 7}});
    NotificationCenter::defaultCenter().post("MIDILearnAssignmentDidUpdate");
    EXPECT_THAT(values(), ElementsAre("0/127/false", "0.00/1.00", "1.00", "Absolute (Knob/Fader)"));

    // The host answers an id it does not know with the null object, which the view shows as
    // dashes.
    postAssignmentDidUpdate(Uuid::create());
    EXPECT_THAT(values(), ElementsAre("-/-/-", "-/-", "-", "-"));
}

} // namespace
} // namespace zq::test
