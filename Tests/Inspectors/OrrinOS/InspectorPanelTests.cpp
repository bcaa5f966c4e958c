#include "Inspectors/Framework/FakeInspectors.h"
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/OrrinOS/InspectorPanel.h"
#include "ZQApplication/Platform/NotificationCenter.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

TEST(InspectorPanel, UpdatesOnceForEachNotificationFromPresentUntilItIsGone) {
    const Inspector inspector = fakeInspector(InspectorTag::track);
    SwitchedController& controller = controllerOf(inspector);
    controller.isEnabled = false;
    const auto updatesAfterPosting = [&] {
        controller.updates = 0;
        NotificationCenter::defaultCenter().post("changed");
        return controller.updates;
    };

    auto panel = std::make_unique<InspectorPanel>(inspector, "changed");
    EXPECT_FALSE(panel->isVisible() || controller.isEnabled);
    EXPECT_EQ(updatesAfterPosting(), 0);

    panel->present();
    EXPECT_EQ(controller.updates, 1);
    panel->present();
    panel->close();
    EXPECT_TRUE(controller.isEnabled);
    EXPECT_EQ(updatesAfterPosting(), 1);

    panel.reset();
    EXPECT_EQ(updatesAfterPosting(), 0);
}

TEST(InspectorPanel, StepsAsideWhileTheApplicationIsInactiveUnlessItWasClosed) {
    InspectorPanel panel(fakeInspector(InspectorTag::track), "changed");
    const auto isVisibleWhen = [&](Qt::ApplicationState state) {
        Q_EMIT qGuiApp->applicationStateChanged(state);
        return panel.isVisible();
    };
    panel.present();
    settle();
    EXPECT_FALSE(isVisibleWhen(Qt::ApplicationInactive));
    EXPECT_TRUE(isVisibleWhen(Qt::ApplicationActive));
    panel.close();
    EXPECT_FALSE(isVisibleWhen(Qt::ApplicationInactive));
    EXPECT_FALSE(isVisibleWhen(Qt::ApplicationActive));
}

} // namespace
} // namespace zq::test
