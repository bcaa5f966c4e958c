/*
 * Tests stem separation from the commands and sheets down to the tracks handed to the service. One
 * host object plays the service, its factory, the palette and the presenter, and records what
 * reaches it: lifecycle calls in one list, track lists in another. Command work waits in a manual
 * queue, so a test must drain or advance it before looking at results. Stems and presets are named
 * by their raw values, which lets the expected texts show exactly which one was used.
 */
#include "Support/ManualQueue.h"
#include "Support/Widgets.h"
#include "ZQApplication/Platform/UserDefaults.h"
#include "ZQApplication/Platform/Views/Sheet.h"
#include "ZQApplication/StemSeparation/Commands/SourceSeparationCommandFactoryImpl.h"
#include "ZQApplication/StemSeparation/StSpColorTool.h"
#include "ZQApplication/StemSeparation/StSpViewController.h"
#include "ZQApplication/StemSeparation/Views/EqualWidthHStack.h"
#include "ZQApplication/StemSeparation/Views/StemSeparationContentView.h"

#include <QComboBox>
#include <QPushButton>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace zq::test {
namespace {

using enum SourceSeparationStem;
using enum SourceSeparationPreset;
using testing::ElementsAre;
using testing::IsEmpty;
using Track = SourceSeparationStemTrackBridge;

// Has to be owned by a shared_ptr before a service is created, because shared_from_this() throws
// otherwise. Since it returns itself as the service, the calls of separately created services end
// up in the same lists.
struct Host final : SourceSeparationService,
                    SourceSeparationServiceFactory,
                    SourceSeparationInfo,
                    SourceSeparationNotification,
                    ZQColorPaletteProvider,
                    SheetPresenter,
                    std::enable_shared_from_this<Host> {
    using Observer = std::weak_ptr<SourceSeparationNotification>;
    using Service = std::shared_ptr<SourceSeparationService>;

    Service createServiceForArrange(SongID, std::int32_t, SourceSeparationModel, Observer) override {
        return shared_from_this();
    }
    Service createServiceForVantri(SongID, TGridID, JxGridLocation, SourceSeparationModel, Observer) override {
        return shared_from_this();
    }
    bool isAvailable() const override { return available; }
    bool hasEnoughMemory() const override { return memory; }
    bool isEnabled() const override { return enabled; }
    std::string getSourceTitle() const override { return {}; }
    void addObserver(Observer) override { calls.emplace_back("observe"); }
    bool removeObserver(const SourceSeparationNotification&) override { return false; }
    void startProcess() override {
        // Recorded before the hook runs, because a hook may inspect or destroy things while the
        // call is in progress.
        calls.emplace_back("start");
        onStart();
    }
    void cancel() override {
        calls.emplace_back("cancel");
        onCancel();
    }
    void separateStems(const SourceSeparationStemTrackArrayBridge& tracks) override { jobs.push_back(tracks); }
    // The colour is named after its index, so a test can read from the result which palette entry
    // was asked for.
    Color colorFor(Int index) const override { return Color::named(std::to_string(index)); }
    Color selectionColorFor(Int index) const override { return Color::named("on " + std::to_string(index)); }
    void presentSheet(std::unique_ptr<Sheet> view) override { Sheet::present(std::move(view), *window); }

    QWidget* window = nullptr;
    bool available = true;
    bool memory = true;
    bool enabled = true;
    std::function<void()> onCancel = [] {};
    std::function<void()> onStart = [] {};
    std::vector<std::string> calls;
    std::vector<SourceSeparationStemTrackArrayBridge> jobs;
};

struct Texts final : SourceSeparationTextsNullObject {
    Texts() { setSubmix("Submix"); }
    // The name carries the raw value, not the position in the model's list: stems[4] is called
    // "S5".
    std::string nameForStem(SourceSeparationStem stem) const override { return "S" + std::to_string(rawValue(stem)); }
    std::string titleForPreset(SourceSeparationPreset id) const override { return "P" + std::to_string(rawValue(id)); }
};

/// The roles in which a screen reader meets each text in `root`.
std::map<std::string, std::set<QAccessible::Role>> spokenTexts(QWidget& root) {
    // A set of roles shows whether a text is also exposed by another kind of element, such as a
    // label beside its check box.
    std::map<std::string, std::set<QAccessible::Role>> texts;
    const std::function<void(QAccessibleInterface&)> visit = [&](QAccessibleInterface& element) {
        texts[element.text(QAccessible::Name).toStdString()].insert(element.role());
        for (int index = 0; index < element.childCount(); ++index) {
            // An invisible child is skipped together with everything below it.
            if (QAccessibleInterface* child = element.child(index); child && !child->state().invisible)
                visit(*child);
        }
    };
    visit(*QAccessible::queryAccessibleInterface(&root));
    return texts;
}

struct StemSeparation : testing::Test {
    StemSeparation() { host->window = window.get(); }

    StSpViewController controller() { return {model, presets, texts, host}; }
    std::optional<SourceSeparationPreset> matched() const {
        return presets->selectedPreset() ? std::optional(presets->selectedPreset()->id) : std::nullopt;
    }
    QWidget& openSheet() {
        factory.createSourceSeparationV2ArrangeCommand({}, 0)->execute();
        // The command only queues its work, so the sheet does not exist before the queue is
        // drained.
        queue.drain();
        return find(*window, "separateStems");
    }

    // Declared first, so it exists before the factory and is destroyed after it.
    ManualQueue queue;
    std::unique_ptr<QWidget> window = shown(new QWidget);
    std::shared_ptr<Host> host = std::make_shared<Host>();
    std::shared_ptr<Texts> texts = std::make_shared<Texts>();
    std::shared_ptr<StSpViewModel> model = std::make_shared<StSpViewModel>();
    std::shared_ptr<StSpPresets> presets = std::make_shared<StSpPresets>(*texts);
    SourceSeparationCommandFactoryImpl factory{host, host, host, texts, host, host};
};

TEST_F(StemSeparation, EveryPresetIsRecognisedAfterItIsApplied) {
    auto rules = controller();
    for (const StSpPreset& preset : presets->entries) {
        rules.selectPreset(preset.id);
        // The model must hold the preset's tracks, and the preset must then be found again as the
        // selected one.
        EXPECT_EQ(model->tracks(), preset.tracks);
        EXPECT_EQ(matched(), preset.id);
    }
    rules.selectPreset(aCapella);
    EXPECT_TRUE(model->isSubmixEnabled() && !model->isSubmixSelected());
    // The stems left for the submix match a preset, so its title is used instead of a list such as
    // "S1, S5".
    EXPECT_EQ(model->submixStemsDescription(), "P1");
}

TEST_F(StemSeparation, TheSubmixNeedsTwoStems) {
    auto rules = controller();
    rules.toggleStem(*model->stems[1]);
    // With one stem switched off the submix has too little to mix, so this toggle must have no
    // effect.
    rules.toggleSubmix();
    EXPECT_FALSE(model->isSubmixSelected());
    EXPECT_EQ(matched(), std::nullopt);

    rules.toggleStem(*model->stems[4]);
    rules.toggleSubmix();
    EXPECT_EQ(model->submixStemsDescription(), "S1, S5");
    // Drums and piano are switched off as tracks of their own and come back together as the
    // submix, after the single stems.
    EXPECT_EQ(model->tracks(), (TrackGroups{{vocals}, {bass}, {guitar}, {other}, {drums, piano}}));

    // Switching the piano on again leaves one stem for the submix, which deselects it and disables
    // its page.
    rules.toggleStem(*model->stems[4]);
    EXPECT_FALSE(model->isSubmixSelected() || model->isSubmixMoreEnabled());
}

TEST_F(StemSeparation, AStoredChoiceWithNothingToSeparateCannotBeApplied) {
    // The rows have the raw values 0, 1, 2, 3, 5 and 6, so 4 and 9 select none of them. The stored
    // submix holds one stem, which is fewer than the two it needs, so no track is left.
    UserDefaults::standard().registerDefaults({{"StSpSelectedStems", std::vector<Int>{4, 9}},
                                               {"StSpSubmixSelectedStems", std::vector<Int>{1}},
                                               {"StSpIsSubmixSelected", true}});
    // The temporary is enough: building a controller loads the stored choice into the shared
    // model.
    controller();
    EXPECT_THAT(model->tracks(), IsEmpty());
    EXPECT_FALSE(model->canApply());
}

TEST_F(StemSeparation, CommandsRunWhenTheQueueTurnsAndOutliveThemselves) {
    // The command is a temporary that is gone when the statement ends, so the queued work must
    // hold whatever it needs by itself.
    factory.createSourceSeparationVantriPresetKeyCommand({}, 0, {}, vocalsInstrumental)->execute();
    factory.createSourceSeparationArrangeCustomCommand({}, 0, {{drums, bass}, {}, {SourceSeparationStem{200}}})
        ->execute();
    factory.createSourceSeparationArrangePresetKeyCommand({}, 0, SourceSeparationPreset{77})->execute();
    EXPECT_THAT(host->jobs, IsEmpty());
    queue.drain();

    ASSERT_EQ(host->jobs.size(), 3u);
    // A single stem is named after itself. The second group matches a preset and takes its title
    // "P1".
    EXPECT_THAT(host->jobs[0], ElementsAre(Track{"S0", 13, 4607, {vocals}}, Track{"P1", 19, 4643, instrumentalStems}));
    // Groups that match no preset are called "Submix", even an empty one. The unknown stem 200
    // keeps its name but gets -1 as its first number.
    EXPECT_THAT(host->jobs[1], ElementsAre(Track{"Submix", 19, 4643, {drums, bass}}, Track{"Submix", 19, 4643, {}},
                                           Track{"S200", -1, 4647, {SourceSeparationStem{200}}}));
    // An unknown preset does not fail but yields six tracks.
    EXPECT_EQ(host->jobs[2].size(), 6u);
    EXPECT_THAT(host->calls, ElementsAre("observe", "observe", "observe"));
}

TEST_F(StemSeparation, CommandsRefuseSilently) {
    const auto command = factory.createSourceSeparationArrangePresetKeyCommand({}, 0, aCapella);
    for (bool* condition : {&host->enabled, &host->memory}) {
        *condition = false;
        // The condition is restored before the queue is drained, so the empty job list shows that
        // it is checked here and not when the queue turns.
        command->execute();
        *condition = true;
    }
    queue.drain();
    EXPECT_THAT(host->jobs, IsEmpty());

    SourceSeparationCommandFactoryImpl withoutPresenter(host, nullptr, host, texts, host, nullptr);
    EXPECT_FALSE(withoutPresenter.createSourceSeparationV2VantriCommand({}, 0, {}));
    host->available = false;
    // Unavailability goes further than the two conditions above: no command is created at all.
    EXPECT_FALSE(factory.createSourceSeparationArrangeCustomCommand({}, 0, {}));
}

TEST_F(StemSeparation, ARowTogglesOnceHoweverItIsWorked) {
    auto& box = find<QCheckBox>(openSheet(), "drumsCheckbox");
    const std::function<void()> ways[] = {
        [&] { click(box); },
        [&] { click(*box.parentWidget()); },
        [&] { box.setFocus(), press(Qt::Key_Space); },
        [&] { performAccessibleAction(box, QAccessibleActionInterface::toggleAction()); },
    };
    // Flipped along with each way of toggling. If the row and its box both handled one click, the
    // box would end up unchanged and differ from this.
    bool isOn = true;
    for (const auto& toggle : ways) {
        toggle();
        isOn = !isOn;
        EXPECT_EQ(box.isChecked(), isOn);
        EXPECT_EQ(box.property("isOn"), isOn ? "1" : "0");
    }
    // Both entries come from opening the sheet: toggling a row tells the service nothing.
    EXPECT_THAT(host->calls, ElementsAre("observe", "start"));
}

TEST_F(StemSeparation, AStemIsReadOnlyByItsCheckBox) {
    using enum QAccessible::Role;
    QWidget& sheet = openSheet();
    // Two stems have to be off before the submix page can be opened.
    for (const char* stem : {"drumsCheckbox", "bassCheckbox"})
        click(find(sheet, stem));
    click(find(sheet, "submix/moreButton"));
    QWidget& page = find(sheet, "separateStems/submix");

    const auto spoken = spokenTexts(sheet);
    for (const char* name : {"S0", "S1", "S2", "S3", "S5", "S6"})
        EXPECT_THAT(spoken.at(name), ElementsAre(CheckBox)) << name;
    // The submix row is a group named like its check box, and its title is not read again.
    EXPECT_THAT(spoken.at("Submix"), testing::UnorderedElementsAre(CheckBox, Client));
    EXPECT_THAT(spokenTexts(page).at("S1"), ElementsAre(CheckBox));
    page.close();

    const auto form = std::make_shared<StemSeparationViewModel>("Title");
    host->presentSheet(std::make_unique<StemSeparationContentView>(
        form, host, std::make_shared<StemSeparationViewController>(form), host, texts));
    QWidget& formSheet = *find(*window, "separateButton").window();
    EXPECT_THAT(spokenTexts(formSheet).at("S1"), ElementsAre(CheckBox));
}

TEST_F(StemSeparation, TheFourStemFormStartsTheServiceAndThenFocusesSeparate) {
    const auto form = std::make_shared<StemSeparationViewModel>("Title");
    const QWidget* focusAtStart = nullptr;
    // Notes the focus at the moment the service starts, to prove below that the button gets it
    // only afterwards.
    host->onStart = [&] { focusAtStart = find(*window, "separateButton").window()->focusWidget(); };
    host->presentSheet(std::make_unique<StemSeparationContentView>(
        form, host, std::make_shared<StemSeparationViewController>(form), host, texts));
    queue.drain();
    QWidget& separate = find(*window, "separateButton");
    // There is no "observe" because the form is given the service directly instead of having a
    // command create it.
    EXPECT_THAT(host->calls, ElementsAre("start"));
    EXPECT_NE(focusAtStart, &separate);
    EXPECT_EQ(separate.window()->focusWidget(), &separate);
}

TEST_F(StemSeparation, LandingOnAPresetAppliesItAgain) {
    QWidget& sheet = openSheet();
    for (const char* stem : {"drumsCheckbox", "bassCheckbox", "guitarCheckbox", "pianoCheckbox"})
        click(find(sheet, stem));
    click(find(sheet, "submix/moreButton"));
    QWidget& page = find(sheet, "separateStems/submix");
    // The page sets its first focus after a delay, so the clock is moved on instead of draining
    // once.
    queue.advance(Duration(500));
    EXPECT_EQ(page.focusWidget(), &find(page, "drumsCheckbox"));
    // Takes bass out of the submix, leaving drums, guitar and piano, which are S1, S3 and S5.
    click(find(page, "bassCheckbox"));
    page.close();
    EXPECT_TRUE(findShowing(sheet, "S1, S3, S5"));

    // Only vocals remain, which is preset P0. Applying it replaces the submix chosen by hand, so
    // the description changes from the list to "P1".
    click(find(sheet, "otherCheckbox"));
    EXPECT_EQ(find<QComboBox>(sheet, "preset").currentText(), "P0");
    EXPECT_TRUE(findShowing(*find(sheet, "submix/moreButton").parentWidget(), "P1"));
}

TEST_F(StemSeparation, TheHostMayDestroyTheSheetWhileItCancels) {
    // The window dies while the sheet is still in its own close handling, so that code must not
    // touch the sheet after cancel() returns.
    host->onCancel = [this] { window.reset(); };
    openSheet().close();
    settle();
    EXPECT_FALSE(window);
}

TEST_F(StemSeparation, TheFourStemFormCannotSendNothing) {
    const auto form = std::make_shared<StemSeparationViewModel>("Title");
    host->presentSheet(std::make_unique<StemSeparationContentView>(
        form, host, std::make_shared<StemSeparationViewController>(form), host, texts));
    // With the last stem switched off there is nothing to separate, and the button is disabled.
    for (const char* stem : {"vocalsCheckbox", "drumsCheckbox", "bassCheckbox", "otherCheckbox"})
        performAccessibleAction(find(*window, stem), QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(find(*window, "separateButton").isEnabled());

    click(find(*window, "bassCheckbox"));
    click(find(*window, "separateButton"));
    EXPECT_THAT(host->jobs, ElementsAre(ElementsAre(Track{"S2", 17, 4570, {bass}})));
    EXPECT_FALSE(findShowing(*window, "separateStems"));
}

TEST_F(StemSeparation, DarkGlyphsKeepTheirLightColour) {
    // The names reveal the palette calls: "on 13" comes from selectionColorFor(13) and "37" from
    // colorFor(37).
    EXPECT_EQ(StSpColorTool::iconForegroundColor(vocals, Appearance::dark, *host, true),
              Color::named("on 13").opacity(0.85));
    EXPECT_EQ(StSpColorTool::iconBackgroundColor(vocals, Appearance::dark, *host, true), Color::named("37"));
}

TEST(EqualWidthHStack, GivesEveryButtonTheWidthOfTheWidest) {
    auto* narrow = new QPushButton("OK");
    auto* wide = new QPushButton("A title that is a good deal longer");
    const auto stack = shown(new StSpEqualWidthHStack({narrow, wide}));
    EXPECT_EQ(narrow->size(), wide->sizeHint());
    // The right edge of a QRect is its last pixel, so adding 1 gives the end of the button, which
    // must be the end of the stack.
    EXPECT_EQ(wide->geometry().right() + 1, stack->width());
}

} // namespace
} // namespace zq::test
