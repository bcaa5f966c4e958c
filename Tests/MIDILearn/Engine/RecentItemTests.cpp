/*
 * Checks how a learn item becomes a row of the recents list and how that row's badge is drawn. The
 * first four tests set fields of a fake item, pass it through rowFor() and compare the labels,
 * badges, state and glyph of the resulting view model. The last test bypasses the presenter: it
 * fills a row by hand and asks the formatter for colours, font weight and widths. Items and rows
 * are locals, so the tests do not depend on each other's order.
 */
#include "MIDILearn/Engine/FakeControlSurface.h"
#include "ZQApplication/MIDILearn/Engine/RecentItemFormatters.h"
#include "ZQApplication/MIDILearn/Engine/RecentItemPresenter.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using Row = MIDILearnRecentItemViewModel;
using Type = CSTouchedParamIdentifier::AssignmentType;
using enum Row::State;
using enum MIDILearnRecentItemAssignedDeviceControl::DeviceControlMessageType;
using Badges = std::vector<MIDILearnRecentItemAssignedDeviceControl>;

// Each call makes a new presenter, so a row can be reused only when the caller hands it back in
// existing.
std::shared_ptr<Row> rowFor(const FakeLearnItem& item, const MIDILearnRecentItems& existing = {}) {
    return RecentItemPresenter().makeRecentItem(item, existing);
}

TEST(RecentItems, TheControlsLabelIsCutDownToABadge) {
    // The badge comes from the last piece between commas, with runs of spaces closed up and at
    // most three words kept. In "Keys, Ch 1,  CC   74 ," the empty end piece is passed over,
    // leaving "CC 74", but the blank piece that ends "CC 1, " counts and gives no badge. Length
    // goes by characters, not bytes: "Größe1" has six and is short, "HRCC 14" has seven and is
    // long.
    const std::pair<const char*, Badges> cases[] = {
        {"", {}},
        {"CC 127", {{"CC 127", shortMessage}}},
        {"HRCC 14", {{"HRCC 14", longMessage}}},
        {"Größe1", {{"Größe1", shortMessage}}},
        {"Keys, Ch 1,  CC   74 ,", {{"CC 74", shortMessage}}},
        {"CC 74 Lo7", {{"CC 74", shortMessage}}},
        {"a b c d", {{"a b c", shortMessage}}},
        {",,", {{",,", shortMessage}}},
        {"CC 1, ", {}},
    };
    for (const auto& [label, badges] : cases) {
        FakeLearnItem item;
        item.control = label;
        EXPECT_EQ(rowFor(item)->assignments(), badges) << label;
    }
}

TEST(RecentItems, HeadersAndLabelsAreTidied) {
    FakeLearnItem item;
    item.label = {"Project Specific Track", "Bass", ""};
    auto row = rowFor(item);
    EXPECT_EQ(row->header(), "Channel Strip");
    EXPECT_EQ(row->mainLabel(), "None");
    EXPECT_FALSE(row->hasOrvidControl() || row->canShowDetails());

    // "(Unknown)" is cut out but its bullets stay, which leaves two spaces between them. The
    // spoken header then swaps each bullet for a comma and keeps the spaces.
    item.label = {"Bass • (Unknown) • Filter", "", "Cutoff"};
    row = rowFor(item);
    EXPECT_EQ(row->header(), "Bass •  • Filter");
    EXPECT_EQ(row->headerNarrelLabel(), "Bass ,  , Filter");
    EXPECT_TRUE(row->canShowDetails());
}

TEST(RecentItems, TheStateFollowsTheItemsFlags) {
    // A learning input equal to neither half of the row: learning is set, yet the row must look as
    // if it were not, so it falls through to regular or disabled.
    constexpr LearningInput neither{2};
    const struct {
        bool empty;
        std::optional<LearningInput> learning;
        Type type;
        bool hasPort;
        Row::State state;
        bool isEnabled;
    } cases[] = {
        {true, {}, Type::none, true, emptyInspecting, true},
        {true, LearningInput::orvidControl, Type::none, true, emptyLearning, true},
        {false, LearningInput::orvidControl, Type::track, true, learningOrvidControl, true},
        {false, LearningInput::deviceControl, Type::track, false, learningDeviceControl, false},
        {false, neither, Type::track, true, regular, true},
        {false, neither, Type::unresolved, true, disabled, false},
        {false, {}, Type::track, false, disabled, false},
    };
    // Learning outranks a missing MIDI input in the state but not in isEnabled(): the fourth case
    // is learningDeviceControl and still not enabled.
    for (const auto& one : cases) {
        FakeLearnItem item;
        item.empty = one.empty;
        item.learning = one.learning;
        item.parameter->type = one.type;
        item.settings->is.isMIDIInputAvailable = one.hasPort;
        const auto row = rowFor(item);
        // The pointer difference is the index of the case, printed when the check fails.
        EXPECT_EQ(row->state(), one.state) << &one - cases;
        EXPECT_EQ(row->isEnabled(), one.isEnabled) << &one - cases;
        EXPECT_EQ(row->listIdentifier() == "GuidanceView", one.empty);
    }
}

TEST(RecentItems, ARowIsReusedAndKeepsItsGlyph) {
    FakeLearnItem item;
    const auto row = rowFor(item);
    EXPECT_TRUE(*row == *rowFor(item));

    int changes = 0;
    const auto observer = row->observe([&] { ++changes; });
    item.parameter->type = Type::unresolved;
    // The item no longer resolves, yet the row handed in comes back as the same object, tells its
    // observer nothing and keeps the track glyph. A row built from scratch gets none.
    EXPECT_EQ(rowFor(item, {row}), row);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(row->assignmentGlyph(), Row::Glyph::track);
    EXPECT_EQ(rowFor(item)->assignmentGlyph(), Row::Glyph::none);
    item.boundToPlugin = true;
    EXPECT_EQ(rowFor(item, {row})->assignmentGlyph(), Row::Glyph::plugin);

    item.parameter = nullptr;
    // Without a parameter, two rows from one item are not equal, unlike the pair compared at the
    // start.
    EXPECT_FALSE(*rowFor(item) == *rowFor(item));
}

TEST(RecentItemFormatters, EachStateHasItsBadge) {
    const struct {
        Row::State state;
        bool isAssigned;
        std::string text, fill, border;
        bool isMedium;
        double width;
    } cases[] = {
        {regular, true, "MIDIBadgeTextNormal", "", "MIDIBadgeNormal", false, 78},
        {regular, false, "MIDIBadgeTextNormal", "", "MIDIBadgeNoneNormal", false, 60},
        {selected, true, "systemBlue", "MIDIBadgeSelected", "MIDIBadgeNormal", true, 78},
        {selected, false, "MIDIBadgeNoneTextSelected", "", "MIDIBadgeNoneSelected", false, 60},
        {learningOrvidControl, false, "LearningMIDIBadgeText", "MIDIBadgeSelected", "MIDIBadgeNoneNormal", false, 60},
        {learningDeviceControl, true, "LearningBadgeText", "LearningBadgeBG", "", true, 102},
        {emptyLearning, false, "LearningBadgeText", "LearningBadgeText", "MIDIBadgeNoneNormal", false, 60},
        {disabled, true, "MIDIBadgeTextDisabledNormal", "", "MIDIBadgeDisabledNormal", true, 78},
        {disabledSelected, true, "systemBlue", "MIDIBadgeDisabledSelected", "MIDIBadgeNormal", true, 78},
    };
    // Drops the nine letters of "MIDILearn" so that the table stays short; names without that
    // prefix, such as systemBlue, pass unchanged.
    const auto shortName = [](const Color& color) {
        return color.name().substr(color.name().starts_with("MIDILearn") ? 9 : 0);
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        Row row;
        row.state = one.state;
        row.assignments = one.isAssigned ? Badges{{"HRCC 14", longMessage}} : Badges();
        const MIDILearnRecentItemDeviceControlFormatter formatter{row, false};
        EXPECT_EQ(shortName(formatter.textColor()), one.text);
        EXPECT_EQ(shortName(formatter.badgeBackgroundColor()), one.fill);
        EXPECT_EQ(shortName(formatter.badgeBorderColor()), one.border);
        EXPECT_EQ(formatter.font().weight == QFont::Medium, one.isMedium);
        EXPECT_EQ(formatter.badgeWidth(), one.width);
        EXPECT_EQ(formatter.columnWidth(), one.isAssigned ? 116 : 102);
        // The inner parentheses are needed because the macro would otherwise split its arguments
        // at the comma inside the braces. With true as second argument the column stays at 102
        // even for a long badge, which takes 116 above.
        EXPECT_EQ((MIDILearnRecentItemDeviceControlFormatter{row, true}.columnWidth()), 102);
    }
}

} // namespace
} // namespace zq::test
