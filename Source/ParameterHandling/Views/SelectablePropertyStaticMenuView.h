#pragma once

#include "ZQApplication/ParameterHandling/Views/MenuLabelView.h"

#include <QPointer>

namespace zq {

class ParameterMenuItemView;
class ParameterMenuController;

/// The value half of a selection row: the selected item and a chevron. A click, Space or Return opens the menu, which
/// is built only then; the up and down arrows pick the neighbouring item.
///
/// Without `showChevronForSingleItem`, a parameter with exactly one entry shows it as dimmed text and has no menu.
class SelectablePropertyStaticMenuView : public MenuLabelView {
public:
    SelectablePropertyStaticMenuView(std::shared_ptr<ParameterViewModel> parameter,
                                     std::shared_ptr<ParameterMenuController> controller,
                                     bool showChevronForSingleItem = true);

    bool showItemWithoutChevron() const;
    void openMenu();

    QSize sizeHint() const override;

    QAccessible::Role accessibleRole() const override;
    void addAccessibleState(QAccessible::State& state) const override;
    std::vector<AccessibleAction> accessibleActions() override;

protected:
    std::optional<Color> labelStyle() const override;
    void refresh() override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    /// Answers false when the host destroyed the view meanwhile.
    bool completeMenuItems();
    void pickNeighbour(int direction);
    bool isOpen() const;

    std::shared_ptr<ParameterMenuController> controller_;
    bool showChevronForSingleItem_;
    QPointer<ParameterMenuItemView> menu_;
};

} // namespace zq
