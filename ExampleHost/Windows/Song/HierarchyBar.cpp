/*
 * Shows the inspector hierarchy as tabs, a label and two buttons, and passes the user's gestures
 * to the controllers. The view model holds the state, and refresh copies it into the widgets.
 * Since refresh also moves the tabs and the pin, the handlers must not take its updates for
 * gestures: signals are blocked for the tabs, and the pin compares states.
 */
#include "ExampleHost/Windows/Song/HierarchyBar.h"

#include "ExampleHost/Windows/Song/LevelTabs.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QToolButton>

namespace zq::example {

namespace {

QToolButton* barButton(const std::string& name, const std::string& identifier) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setToolTip(qString(name));
    accessibilityLabel(*button, name);
    zqAccessibilityIdentifier(*button, identifier);
    return button;
}

} // namespace

HierarchyBar::HierarchyBar(std::shared_ptr<InspectorHierarchyViewModel> viewModel,
                           const std::shared_ptr<InspectorHierarchyLevelController>& levelController,
                           const std::shared_ptr<InspectorHierarchyPinController>& pinController)
    : viewModel_(std::move(viewModel)),
      levels_(new LevelTabs),
      up_(barButton("One level up", "hierarchyUp")),
      label_(new Label({}, {.font = Font::headline(), .alignment = Qt::AlignCenter})),
      pin_(barButton("Pin this level", "hierarchyPin")) {
    zqAccessibilityIdentifier(*label_, "hierarchyLabel");
    pin_->setCheckable(true);
    setLayout(vStackLayout({levels_, hStack({up_, {label_, 1}, pin_})}, {.spacing = 4, .padding = {10, 8, 10, 4}}));

    // The tab bar has already moved by now. The refresh puts it back on the view model's level
    // should the controller not take the new one.
    connect(levels_, &QTabBar::currentChanged, this, [this, levelController](int level) {
        setNeedsRefresh();
        levelController->selectHierarchy(level);
    });
    connect(up_, &QToolButton::clicked, this, [levelController] { levelController->oneLevelUp(); });
    // A screen reader toggles the button without clicking it.
    connect(pin_, &QToolButton::toggled, this, [this, pinController](bool isChecked) {
        // setChecked in refresh emits toggled too, but then the button already agrees with the
        // view model, so the pin is not toggled back.
        if (isChecked != viewModel_->isHierarchyLocked())
            pinController->toggleInspectorPin();
    });
    observe(*viewModel_);
}

void HierarchyBar::refresh() {
    refreshLevels();
    label_->setText(viewModel_->label());

    const bool isPinned = viewModel_->isHierarchyLocked();
    const InspectorIdentifier* level = elementAt(viewModel_->levels(), viewModel_->selectedLevel());
    const auto show = [this](QToolButton& button, const QIcon& icon, bool isEnabled) {
        // Qt moves the focus on when it disables the focused widget, so the tabs take it first and
        // the keyboard user stays in this bar.
        if (!isEnabled && button.hasFocus())
            levels_->setFocus();
        button.setIcon(icon);
        button.setIconSize(QSize(1, 1) * scaled(16, *this));
        button.setEnabled(isEnabled);
    };
    show(*up_, glyphIcon("chevron-up"), viewModel_->isUpButtonEnabled());
    // A pinned level keeps the button enabled even if it cannot be pinned, or it could not be
    // unpinned here.
    show(*pin_, isPinned ? glyphIcon("pin-filled", Color::accent()) : glyphIcon("pin"),
         isPinned || (level && level->canBePinned()));
    pin_->setChecked(isPinned);
}

void HierarchyBar::refreshLevels() {
    // Adding, removing or selecting a tab can emit currentChanged, which would call
    // selectHierarchy.
    const QSignalBlocker notAGesture(levels_);
    int index = 0;
    for (const InspectorIdentifier& level : viewModel_->levels()) {
        const QString name = withoutMnemonics(level.name);
        // Tabs are reused by position: going from three levels to two renames the first two where
        // needed, and the loop below removes the third.
        if (index == levels_->count())
            levels_->addTab(name);
        else if (levels_->tabText(index) != name)
            levels_->setTabText(index, name);
        ++index;
    }
    while (levels_->count() > index)
        levels_->removeTab(index);
    levels_->setCurrentIndex(saturate<int>(viewModel_->selectedLevel()));
}

} // namespace zq::example
