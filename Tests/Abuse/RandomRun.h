#pragma once

#include "ExampleHost/Scenes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zq::test {

enum class HostValues { sound, bad };

/// Lets a random user and a random host loose on a scene, and fails the test unless:
///
/// - nothing warns, and nothing outlives the window, which is destroyed in whatever state it is in;
/// - undo groups open and close in turn, and none stays open once the user has stopped editing;
/// - with the queue drained, the views and the open popovers show what newly built ones show;
/// - undoing everything restores the document.
///
/// Each seed opens the scene anew for a few hundred actions. The environment may ask for more, or for a replay:
/// `ZQ_ABUSE_ACTIONS` (for each scene), `ZQ_ABUSE_SEED` (the first), `ZQ_ABUSE_SCENE` (the only one), and
/// `ZQ_ABUSE_TRACE`, which prints each action.
void abuse(const example::Scene& scene, HostValues values, int defaultActionCount);

/// The actions of one seed's run, as `ZQ_ABUSE_TRACE` prints them.
std::vector<std::string> actionsOf(const example::Scene& scene, HostValues values, int seed, int actionCount);

/// What is alive in the process.
struct Census {
    static Census take();

    qsizetype widgets;
    /// Observers are subscriptions too.
    std::size_t subscriptions;

    bool operator==(const Census&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const Census& census) {
        return stream << census.widgets << " widgets and " << census.subscriptions << " subscriptions";
    }
};

/// A test that runs once for each scene.
class SceneTest : public testing::TestWithParam<example::Scene> {
public:
    static std::string name(const testing::TestParamInfo<example::Scene>& info);
};

} // namespace zq::test
