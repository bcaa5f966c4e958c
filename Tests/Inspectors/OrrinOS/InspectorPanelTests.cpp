#include "Inspectors/Framework/FakeInspectors.h"
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/OrrinOS/InspectorPanel.h"
#include "ZQApplication/Inspectors/Track/TrackParameterID.h"
#include "ZQApplication/Platform/NotificationCenter.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

/// Names the selected value from a table of the host's own, and offers a label as its choices.
template <class Picker>
struct NamingPicker : Picker {
    explicit NamingPicker(std::vector<std::string> names) : names(std::move(names)) {}

    // The argument hides the member of the same name, hence `this->`. The parameter has to be set
    // here before `accessibilityName()` is called, because that reads it.
    void setupWith(std::shared_ptr<ParameterViewModel> parameter, std::shared_ptr<ParameterUpdateController>) override {
        this->parameter = std::move(parameter);
    }
    // The selected value is the index into the table, so value 1 gives "Red" or "Guitar". `at`
    // throws for a value outside the table.
    std::string accessibilityName() const override { return names.at(parameter->selectedValue()); }
    // Makes a new label without a parent on each call, so the caller has to take it over. The
    // object name is what the test looks for in the open popup.
    QWidget* choices() const {
        auto* label = new QLabel;
        label->setObjectName("choices");
        return label;
    }

    std::vector<std::string> names;
    std::shared_ptr<ParameterViewModel> parameter;
};

struct ColorNames final : NamingPicker<ColorPickerPopover> {
    ColorNames() : NamingPicker({"None", "Red"}) {}
    Color color() const override { return Color::rgb(1, 0, 0); }
    QWidget* colorPickerView(bool) override { return choices(); }
};

struct IconNames final : NamingPicker<IconPickerPopover> {
    IconNames() : NamingPicker({"Note", "Guitar"}) {}
    QIcon icon() const override { return {}; }
    QWidget* iconPickerView() override { return choices(); }
};

/// A track inspector whose General section is open and whose colour and icon are both number 1.
Inspector trackInspectorWithColorAndIcon() {
    auto parameters = std::make_shared<ParameterListViewModel>();
    ParameterListViewModel::Parameters shown;
    for (const auto id : {TrackParameterID::color, TrackParameterID::icon}) {
        shown[rawValue(id)] = std::make_shared<ParameterViewModel>(rawValue(id));
        // Value 1 picks the second name in both tables, so a row that ignored the selection and
        // used the first entry would fail.
        shown[rawValue(id)]->setSelectedValue(1);
    }
    parameters->parameters = shown;
    const InspectorSections sections{
        std::make_shared<InspectorSection>(InspectorSectionID::track_General, "General", "general", true)};
    return {std::make_shared<InspectorViewModel>(InspectorIdentifier{InspectorTag::track, "Track", "Track"}, sections,
                                                 parameters),
            std::make_shared<SwitchedController>()};
}

TEST(InspectorPanel, ShowsTheHostsColorAndIconAndOpensTheirPickers) {
    InspectorPanel panel(trackInspectorWithColorAndIcon(), "changed", std::make_shared<ColorNames>(),
                         std::make_shared<IconNames>());
    panel.present();
    settle();

    const std::pair<const char*, const char*> rows[] = {{"color", "Red"}, {"icon", "Guitar"}};
    for (const auto& [name, value] : rows) {
        auto& row = find<PropertyRow>(panel, name);
        EXPECT_EQ(accessibleValue(row), value) << name;

        // Both the mouse and the keyboard must open the picker. The Space key acts on the focused
        // row, so focus is set first.
        const std::function<void()> waysToOpen[] = {[&] { click(row, row.controlRect().center()); },
                                                    [&] { row.setFocus(), press(Qt::Key_Space); }};
        for (const auto& open : waysToOpen) {
            showWindow(panel);
            open();
            EXPECT_NE(findShowing(openPopup(), "choices"), nullptr) << name;
            // The popup must be closed before the next round, or that round could find the old one
            // still open.
            press(Qt::Key_Escape);
            settle();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        }
    }
}

TEST(InspectorPanel, UpdatesOnceForEachNotificationFromPresentUntilItIsGone) {
    const Inspector inspector = fakeInspector(InspectorTag::track);
    // The reference stays valid after the panel is destroyed, because `inspector` holds the
    // controller too.
    SwitchedController& controller = controllerOf(inspector);
    controller.isEnabled = false;
    // Resets the counter first, so the result covers this one notification only.
    const auto updatesAfterPosting = [&] {
        controller.updates = 0;
        NotificationCenter::defaultCenter().post("changed");
        return controller.updates;
    };

    auto panel = std::make_unique<InspectorPanel>(inspector, "changed");
    // Constructing the panel neither shows it nor enables the controller, and it does not listen
    // yet either. All of that begins with `present()`.
    EXPECT_FALSE(panel->isVisible() || controller.isEnabled);
    EXPECT_EQ(updatesAfterPosting(), 0);

    panel->present();
    EXPECT_EQ(controller.updates, 1);
    // Presenting twice must not subscribe twice, which would give 2 updates for the next
    // notification. Closing only hides the window: the controller stays enabled and the panel goes
    // on listening until it is destroyed.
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
        // Emits the application's signal by hand, so the test does not depend on the real window
        // focus. The visibility is read right after, so the panel has to react within the
        // emission.
        Q_EMIT qGuiApp->applicationStateChanged(state);
        return panel.isVisible();
    };
    panel.present();
    settle();
    EXPECT_FALSE(isVisibleWhen(Qt::ApplicationInactive));
    EXPECT_TRUE(isVisibleWhen(Qt::ApplicationActive));
    // A panel the user closed must stay closed when the application becomes active again, unlike
    // one that was hidden only by the change of state.
    panel.close();
    EXPECT_FALSE(isVisibleWhen(Qt::ApplicationInactive));
    EXPECT_FALSE(isVisibleWhen(Qt::ApplicationActive));
}

} // namespace
} // namespace zq::test
