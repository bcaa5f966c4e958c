/*
 * Checks which sections each kind of inspector has, how their expanded state is stored and
 * restored, and how visibility and the bar's label follow the parameters. The storage tests build
 * JSON text from small helpers, decode it into a repository and compare or copy the result. The
 * selector test counts change notifications, so a write that changes nothing would show up as
 * well.
 */
#include "Inspectors/Framework/FakeInspectors.h"
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyLabelUpdater.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionRepository.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionSelector.h"

#include <gtest/gtest.h>

namespace zq::test {
namespace {

using enum InspectorSectionID;

// `pairs` is a flat list in which an object naming the inspector kind alternates with the array of
// its sections.
InspectorSectionRepository decoded(const std::string& pairs) {
    return InspectorSectionRepository::decode(Json::parse(R"({"inspectorSections": [)" + pairs + "]}"));
}

// Both arguments are inserted as raw JSON, so a test can pass text of the wrong type, such as
// `0.5` as id or `1` as flag.
std::string storedSection(const std::string& id, const std::string& isExpanded) {
    return R"({"id": )" + id + R"(, "name": "Old", "accessibilityIdentifier": "old", "isExpanded": )" + isExpanded +
           "}";
}

TEST(InspectorKinds, OnlySevenCanBePinned) {
    for (const InspectorTag tag : allCases<InspectorTag>()) {
        // Bit n of the mask stands for the tag with raw value n. 0x80CF has bits 0, 1, 2, 3, 6, 7
        // and 15 set, which makes the seven kinds.
        EXPECT_EQ(InspectorIdentifier{tag}.canBePinned(), ((0x80CF >> rawValue(tag)) & 1) != 0) << caseName(tag);
        EXPECT_EQ(decodeInspectorTag(encode(tag)), tag);
    }
    EXPECT_EQ(InspectorIdentifier::regionDefaults().debugDescription(), "regionDefaultValues - Region Defaults");
}

TEST(SectionRepository, TheDefaultsSurviveStorage) {
    const InspectorSectionRepository repository;
    const auto restored = InspectorSectionRepository::decode(Json::parse(repository.encode().serialize()));
    std::string expanded;
    for (const InspectorTag tag : allCases<InspectorTag>()) {
        // The lists hold pointers to separate objects, so the sections themselves must be
        // compared, not their addresses.
        const auto isEqual = [](const auto& first, const auto& second) { return *first == *second; };
        EXPECT_TRUE(std::ranges::equal(repository.sections({tag}), restored.sections({tag}), isEqual)) << caseName(tag);
        for (const auto& section : restored.sections({tag}))
            expanded += section->isExpanded() ? std::to_string(section->rawID()) + " " : "";
    }
    // The ids follow the order of the tags, which is why 23 comes before 20. The 3 appears twice
    // because region and region defaults each have their own Quantize section.
    EXPECT_EQ(expanded, "0 3 3 12 16 17 18 19 23 20 21 ");
    EXPECT_TRUE(repository.sections(InspectorIdentifier::take()).empty());
    // A section that the inspector does not have comes back as a null object, so the result can be
    // used without a null check.
    EXPECT_EQ(repository.section(region_Quantize, InspectorIdentifier::track())->debugDescription(),
              "\nID: nullObject, Name: nullObject, AXID: nullObject, isVisible: true , isExpanded: false");
}

TEST(SectionRepository, CopyingTakesOnlyTheExpandedStateOfMatchingSections) {
    InspectorSectionRepository live;
    // Of the two entries with id 3 the later one, false, decides. Id 0 is stored under region, so
    // it must not close the track's General section, and the entry under `take` must not open the
    // region's. Extra members in the object that names the kind are ignored.
    live.copyInspectorSections(decoded(R"({"region": {"x": 1}, "other": 2}, [)" + storedSection("3", "true") + "," +
                                       storedSection("3", "false") + "," + storedSection("0", "false") +
                                       R"(], {"take": {}}, [)" + storedSection("2", "true") + "]"));
    const auto quantize = live.section(region_Quantize, InspectorIdentifier::region());
    EXPECT_FALSE(quantize->isExpanded());
    EXPECT_EQ(quantize->name, "Quantize");
    // The region defaults keep their own state for the same section id, so closing it for the
    // region does not reach them.
    EXPECT_TRUE(live.section(region_Quantize, InspectorIdentifier::regionDefaults())->isExpanded());
    EXPECT_TRUE(live.section(track_General, InspectorIdentifier::track())->isExpanded());
    EXPECT_FALSE(live.section(region_General, InspectorIdentifier::region())->isExpanded());
}

TEST(SectionRepository, OneBadEntryFailsTheWholeDecode) {
    const std::string track = R"({"track": {}}, )";
    // In order: a kind without its sections, a misspelt kind, two kinds in one object, a kind
    // whose value is no object, a kind given as a bare string, two ids that name no section, a
    // fractional id, a number as flag, and a section without its names.
    for (const std::string& pairs : std::vector<std::string>{
             R"({"track": {}})",
             R"({"Track": {}}, [])",
             R"({"track": {}, "region": {}}, [])",
             R"({"cell": 1}, [])",
             R"("track", [])",
             track + "[" + storedSection("25", "true") + "]",
             track + "[" + storedSection("-1", "true") + "]",
             track + "[" + storedSection("0.5", "true") + "]",
             track + "[" + storedSection("0", "1") + "]",
             track + R"([{"id": 0, "isExpanded": true}])",
         })
        EXPECT_THROW(decoded(pairs), DecodingError) << pairs;
    EXPECT_THROW(InspectorSectionRepository::decode(Json::parse("{}")), DecodingError);
}

struct FixedSections final : InspectorSectionVisibilityStrategy {
    std::vector<InspectorSectionID> visibleSections(const ParameterListViewModel&) const override { return ids; }
    std::vector<InspectorSectionID> ids;
};

TEST(SectionSelector, WritesOnlyWhatChangesAndThenTheLabel) {
    const auto parameters = std::make_shared<ParameterListViewModel>();
    const auto viewModel = std::make_shared<InspectorViewModel>(
        InspectorIdentifier::track(), InspectorSectionRepository().sections(InspectorIdentifier::track()), parameters);
    const auto bar = std::make_shared<InspectorHierarchyViewModel>();
    const auto strategy = std::make_shared<FixedSections>();
    InspectorSectionSelector selector(viewModel, strategy,
                                      std::make_shared<InspectorHierarchyLabelUpdater>(4, bar, " selected"));
    int writes = 0;
    const auto count = [&] { ++writes; };
    // The subscriptions must be kept, or the counting would stop at once.
    const std::array observers{viewModel->sections[0]->observe(count), viewModel->sections[1]->observe(count),
                               bar->observe(count)};

    // `region_Details` is not among the track's sections and has no effect. `track_More` is
    // missing from the list and is hidden, which is the one write counted so far.
    strategy->ids = {track_General, region_Details};
    selector.presenterDidUpdateViewModel(*parameters);
    EXPECT_FALSE(viewModel->section(track_More)->isVisible());
    EXPECT_EQ(bar->label(), "");
    EXPECT_EQ(writes, 1);

    // Parameter 4 is the one the label updater was given. Its text "3" plus the suffix makes "3
    // selected", the second write, and repeating the update adds no third.
    parameters->parameters = {{4, std::make_shared<ParameterViewModel>(4, std::string("3"))}};
    selector.presenterDidUpdateViewModel(*parameters);
    selector.presenterDidUpdateViewModel(*parameters);
    EXPECT_EQ(bar->label(), "3 selected");
    EXPECT_EQ(writes, 2);

    // Without a strategy the hidden section becomes visible again.
    InspectorSectionSelector(viewModel).presenterDidUpdateViewModel(*parameters);
    EXPECT_TRUE(viewModel->section(track_More)->isVisible());
}

} // namespace
} // namespace zq::test
