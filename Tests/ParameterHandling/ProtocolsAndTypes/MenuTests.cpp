/*
 * Trees of selectable elements go through ParameterMenuCreator, which returns the menu entries and
 * a map from entry number to value. The first test fixes that numbering, and the mapper tests rely
 * on it when they pick entries by number and read back the selected one. The remaining tests build
 * such trees from other sources (enumerated host values, common menus and an installed step
 * sequencer library) and mostly send them through the same creator, so labels and numbers can be
 * compared as plain text.
 */
#include "Support/ParameterStack.h"
#include "ZQApplication/Host/StepSequencer/ZQStepSequencerLibrary.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/EnumeratedItems.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectableItemsProvider.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ZQCommonMenuToSelectableItemConverter.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using Elements = std::vector<SelectableElement>;
using Item = SelectableItem<int>;

template <class Value>
Texts labelsOf(const Elements& elements) {
    return menuLabels(ParameterMenuCreator<Value>().createMenuItems(elements).first);
}

// Numbers run depth first over every element, including those without a value: A 0, G 1, B 2, the
// bool item 3, S 4, D 5, X 6, the empty group 7, E 8. A change to this order would make a picked
// number select a different value.
TEST(ParameterMenuCreator, NumbersEveryEntryDepthFirst) {
    const auto [entries, values] = ParameterMenuCreator<Int>().createMenuItems({
        Item{10, "A"},
        SelectableItemGroup{"G", {Item{20, "B"}, SelectableItem<bool>{true, "Of another type"}}},
        SelectableItemSubmenu{
            .label = "S",
            .children = {Item{.value = 30, .label = "D", .displayInMenu = false}, SelectableActionItem{"X"}}},
        SelectableItemGroup{},
        Item{10, "E"},
    });
    // The bool item keeps its place but shows the text item.label, because its value does not have
    // the menu's type. The brackets mark D, which is not displayed yet still has its number.
    EXPECT_EQ(menuLabels(entries), (Texts{"A", "G>", "B", "item.label", "S>", "[D]", "X", ">", "E"}));
    // Headers, actions and the item of another type have no value, so 1, 3, 4, 6 and 7 are absent.
    // The value 10 may stand under both 0 and 8, since the number is the key.
    EXPECT_EQ(values, (std::map<Int, Int>{{0, 10}, {2, 20}, {5, 30}, {8, 10}}));
    EXPECT_EQ(entries[3].description(), "\nSection 7 <no header>  – 'true'");
    EXPECT_EQ(entries[2].description(), "\nSubmenu 4 - 'S' – '' – 'S' "
                                        "\n  Item 5 - 'D' - '' – '' – 'D' – 'false' - 'false'"
                                        "\n  Action 6 - 'X' – '' - 0 – 'X' – 'true' – 'true'");
}

// The mapper functions work directly on the fixture's members, so a test can change value behind
// the mapper's back and count in builds how often the menu was queried.
struct SelectionMapperTest : testing::Test {
    static SelectableParameterData snapshot(ParameterMappable& mapper) {
        return *mapper.createParameterData().as<SelectableParameterData>();
    }

    int value = 30;
    int builds = 0;
    SelectionParameterMappingFunctions<int> functions{
        .getValue = [this] { return value; },
        .setValue = [this](int picked) { value = picked; },
        .selectableItemsQuery =
            [this] {
                ++builds;
                // The group takes a number of its own: A is 0, the group 1, C 2 and "C again" 3.
                // The value 30 thus occurs twice on purpose.
                return Elements{Item{10, "A"}, SelectableItemGroup{{}, {Item{30, "C"}}}, Item{30, "C again"}};
            },
    };
};

TEST_F(SelectionMapperTest, AStaticMenuIsBuiltOnlyWhenMarked) {
    SelectionParameterMapper<int> mapper(1, functions);
    // Both 2 and 3 stand for 30, and the first match wins.
    EXPECT_EQ(snapshot(mapper).selectedValue, 2);
    // 1 is the group header, -1 lies below the range and 4 is one past the last entry. None has a
    // value, so the model must keep its 30.
    for (const Int withoutValue : {1, -1, 4})
        mapper.update({1, withoutValue});
    EXPECT_EQ(value, 30);

    value = 99;
    // 99 is on no entry, and the selection then falls back to 0.
    EXPECT_EQ(snapshot(mapper).selectedValue, 0);
    // Two snapshots and three updates have shared a single build, even though the value changed in
    // between.
    EXPECT_EQ(builds, 1);
    mapper.setMenuItemsNeedUpdate();
    snapshot(mapper);
    EXPECT_EQ(builds, 2);
}

TEST_F(SelectionMapperTest, ADynamicMenuIsWholeForOneSnapshot) {
    // With selectedItem set, the mapper can show the current item without running the query. It
    // has to be set before the mapper is constructed from these functions.
    functions.selectedItem = [this] { return Item{value, "Current"}; };
    SelectionParameterMapper<int> mapper(1, functions);
    EXPECT_EQ(menuLabels(*snapshot(mapper).menuItems), Texts{"Current"});

    mapper.setMenuItemsNeedUpdate();
    // The mark makes this one snapshot carry the whole menu, where 30 is number 2. In the short
    // menu the current item would be number 0.
    EXPECT_EQ(snapshot(mapper).selectedValue, 2);
    // Number 0 is read against the whole menu just shown and gives 10. Read against the short menu
    // it would give the current 30 again.
    mapper.update({1, 0});
    EXPECT_EQ(value, 10);
    EXPECT_EQ(menuLabels(*snapshot(mapper).menuItems), Texts{"Current"});
    // Only the marked snapshot ran the query; the two short menus cost no build.
    EXPECT_EQ(builds, 1);
}

TEST(EnumeratedItems, ConvertsTheHostsValues) {
    // 70000 does not fit into 16 bits, so it is clamped to 32767 instead of wrapping. As a bool it
    // becomes true, like other values that are not zero.
    const auto source = fixedMenu<Int>({{"Off", 0}, {"Huge", 70000}});
    EXPECT_EQ(
        ParameterMenuCreator<std::int16_t>().createMenuItems(enumeratedItems<std::int16_t>(source)()).second.at(1),
        INT16_MAX);
    EXPECT_EQ(ParameterMenuCreator<bool>().createMenuItems(enumeratedItems<bool>(source)()).second,
              (std::map<Int, bool>{{0, false}, {1, true}}));
}

// A menu leaf has only an action and no value, so the converter learns the value by running the
// action and looking at what it left in converter.value.
TEST(CommonMenuConverter, LearnsValuesFromActionsAndDropsWhatIsEmptyOrRepeated) {
    ZQCommonMenuToSelectableItemConverter<int> converter;
    const auto leaf = [&](const char* name, int value) {
        return CommonMenuItem::leaf(name, [&converter, value] { converter.value = value; });
    };
    const auto root = CommonMenuItem::menu("Root");
    // "Inherits" has no action of its own, so it keeps the 2 that "Two" set just before it. The
    // order of the leaves therefore matters.
    const auto submenu = CommonMenuItem::menu("Sub", {leaf("Two", 2), CommonMenuItem::leaf("Inherits", nullptr)});
    // "No value yet" comes before an action has set a value and is dropped. So are the second
    // submenu, the empty menu and root inside itself, which would otherwise recurse without end.
    root->setSubitems({CommonMenuItem::leaf("No value yet", nullptr), leaf("One", 1), submenu, submenu, root,
                       CommonMenuItem::menu("Empty")});

    const auto [entries, values] = ParameterMenuCreator<int>().createMenuItems(converter.convert(root));
    EXPECT_EQ(menuLabels(entries), (Texts{"One", "Sub>", "Two", "Inherits"}));
    EXPECT_EQ(values, (std::map<Int, int>{{0, 1}, {2, 2}, {3, 2}}));
    // The submenu was already met in the first conversion, yet it converts in full here: the
    // record of repeated menus lasts for one conversion only.
    EXPECT_EQ(converter.convert(submenu).size(), 2);
    // Emptying the list takes root out of its own subitems and so ends the cycle made above.
    root->setSubitems({});
}

// One object plays the library and all the configurations that the library is asked about. Its
// texts are raw values, so a menu label shows directly which value it came from.
struct SequencerHost final : ZQStepSequencerLibrary,
                             ZQStepSequencerConfig,
                             ZQStepSequencerClockConfig,
                             ZQStepSequencerPitchSourceProvider {
    static std::string text(auto value) { return std::to_string(rawValue(value)); }

    const ZQStepSequencerClockConfig* sharedClockConfig() const override { return this; }
    // The empty middle group and the -1 are there to show how the provider treats a group without
    // options and a length that is not valid.
    OptionGroups advancedSequenceLengthOptions() const override { return {{1, 2}, {}, {-1, 4}}; }
    std::string textForSequenceLength(ZQStepSequencerLength length) const override { return text(length); }
    std::string stepSequencerPatternLengthSectionTitle(Int group) const override { return "G" + std::to_string(group); }
    OptionGroups playbackSpeedOptions(const ZQStepSequencerConfig&, const ZQStepSequencerClockConfig&) const override {
        return {{8}};
    }
    std::string textForPlaybackSpeed(ZQStepSequencerPlaybackSpeed speed, const ZQStepSequencerConfig&) const override {
        return text(speed);
    }
    std::vector<ZQStepSequencerStepCondition> allStepConditions() const override {
        return {ZQStepSequencerStepCondition{6}};
    }
    std::string stepSequencerStepConditionString(ZQStepSequencerStepCondition value) const override {
        return text(value);
    }
    std::vector<ZQStepSequencerPitchSource> allPitchSources() const override {
        // The first source has the raw value 0 and is reported as disabled, so only 1 should reach
        // a menu.
        return {{}, ZQStepSequencerPitchSource{1}};
    }
    std::string stepSequencerPitchSourceString(ZQStepSequencerPitchSource source) const override {
        return text(source);
    }
    bool pitchSourceEnabled(ZQStepSequencerPitchSource source) const override { return rawValue(source) == 1; }
    Int inspectorMaxMidiChannel() const override { return 16; }
};

template <class Value>
Texts sequencerMenu(const SequencerHost& host) {
    return labelsOf<Value>(SelectableItemsProvider<Value>::selectableItems(host));
}

TEST(StepSequencerItems, ComeFromTheInstalledLibrary) {
    const auto host = std::make_shared<SequencerHost>();
    // Before a library is installed the menus are empty, even when a host is passed in as the
    // configuration.
    EXPECT_TRUE(StepSequencerSelectableMidiChannel::selectableItems().empty());
    EXPECT_TRUE(sequencerMenu<ZQStepSequencerPlaybackSpeed>(*host).empty());

    // Held in a named variable so that the installation lasts through the checks below.
    const Subscription installed = ZQStepSequencerLibrary::install(host);
    // The empty group keeps its header G1, while -1 disappears from G2. Playback speeds get a
    // group without a title, hence the bare ">".
    EXPECT_EQ(sequencerMenu<ZQStepSequencerLength>(*host), (Texts{"G0>", "1", "2", "G1>", "G2>", "4"}));
    EXPECT_EQ(sequencerMenu<ZQStepSequencerPlaybackSpeed>(*host), (Texts{">", "8"}));
    EXPECT_EQ(sequencerMenu<ZQStepSequencerStepCondition>(*host), Texts{"6"});
    EXPECT_EQ(sequencerMenu<ZQStepSequencerPitchSource>(*host), Texts{"1"});
    EXPECT_EQ(StepSequencerSelectableMidiChannel::selectableItems().size(), 16);

    const auto articulations = StepSequencerSelectableArticulationID::selectableItems();
    // 256 entries ending in "255" fit labels that count from 0, not from 1.
    EXPECT_EQ(articulations.size(), 256);
    EXPECT_EQ(articulations.back().label, "255");
}

} // namespace
} // namespace zq::test
