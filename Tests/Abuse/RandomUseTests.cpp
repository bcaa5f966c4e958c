#include "Abuse/RandomRun.h"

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

} // namespace
} // namespace zq::test
