#include "Abuse/RandomRun.h"

#include <algorithm>

namespace zq::test {
namespace {

using RandomUse = SceneTest;

TEST_P(RandomUse, BreaksNothing) {
    abuse(GetParam(), HostValues::sound, 300);
}

TEST_P(RandomUse, BreaksNothingWhenTheHostAnswersNonsense) {
    abuse(GetParam(), HostValues::bad, 150);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomUse, testing::ValuesIn(example::scenes()), SceneTest::name);

/// Where `replay` first takes another way than `original`; empty when it takes none.
std::string firstParting(const std::vector<std::string>& original, const std::vector<std::string>& replay) {
    const auto [inOriginal, inReplay] = std::ranges::mismatch(original, replay);
    const auto action = [](const auto& at, const auto& actions) { return at == actions.end() ? "the end" : *at; };
    if (inOriginal == original.end() && inReplay == replay.end())
        return "";
    return action(inOriginal, original) + " became " + action(inReplay, replay);
}

// Each of these seeds once took another way on its replay, where windows of its own had opened, so that what a run
// found could not be followed.
TEST(RandomReplay, ASeedMakesTheSameRunWhateverRanBeforeIt) {
    const auto scene = [](std::string_view name) -> const example::Scene& {
        return *std::ranges::find(example::scenes(), name, &example::Scene::name);
    };
    const std::pair<std::string_view, int> seeds[] = {{"four-stems", 2800002}, {"floating-inspector", 2800004}};
    for (const auto& [name, seed] : seeds) {
        SCOPED_TRACE(std::string(name) + " " + std::to_string(seed));
        const std::vector<std::string> first = actionsOf(scene(name), HostValues::sound, seed, 150);
        actionsOf(scene("chord-popover"), HostValues::sound, seed, 150);
        EXPECT_EQ(firstParting(first, actionsOf(scene(name), HostValues::sound, seed, 150)), "");
    }
}

} // namespace
} // namespace zq::test
