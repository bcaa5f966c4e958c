#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMenuItem.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QMenu>

namespace zq {

class ParameterMenuController;
class ParameterViewModel;

/// The open menu of a selection parameter. A pick sends its menu number, also when it is already selected; an action
/// entry triggers its action. The check mark follows the view model's `selectedValue`.
class ParameterMenuItemView : public View<QMenu> {
public:
    ParameterMenuItemView(SharedMenuItems menuItems, std::shared_ptr<ParameterViewModel> parameter,
                          std::shared_ptr<ParameterMenuController> controller, QWidget* parent = nullptr);

    const SharedMenuItems& menuItems() const { return menuItems_; }
    void setMenuItems(SharedMenuItems menuItems);

    /// Opens it under the trailing edge of `area` of its parent, on the selected entry. It deletes itself on closing,
    /// and closes without a pick when the host's selection changes (`EditGuard::interruptAny()`).
    void popupBelow(const QRect& area);

protected:
    void refresh() override;

private:
    void addEntries(QMenu& menu, const std::vector<ParameterMenuItem>& entries, bool& needsSeparator);
    void addChoice(QMenu& menu, const ParameterMenuChoice& choice);
    void markSelection();

    SharedMenuItems menuItems_;
    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterMenuController> controller_;
    std::vector<std::pair<Int, QAction*>> choices_;
};

} // namespace zq
