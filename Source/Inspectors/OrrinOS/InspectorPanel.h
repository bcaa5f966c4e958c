#pragma once

#include "ZQApplication/Inspectors/Framework/Inspector.h"
#include "ZQApplication/Platform/Views/PanelWindow.h"
#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"

namespace zq {

/// A track inspector in a floating window of its own.
///
/// Give it an inspector that is not also part of the hierarchy, whose selector would switch its updates off, and
/// pickers of its own, since only they know the host's colours and icons. Without them its Color and Icon rows have
/// the do-nothing pickers, which show no value and pick nothing.
class InspectorPanel final : public PanelWindow {
public:
    /// Hidden, and it leaves the inspector alone until `present()`.
    InspectorPanel(Inspector inspector, std::string notificationToListenFor,
                   const std::shared_ptr<ColorPickerPopover>& colorPickerPopover = {},
                   const std::shared_ptr<IconPickerPopover>& iconPickerPopover = {});

    /// Updates the inspector and shows the panel. From then on, also while the panel is closed, the inspector is
    /// updated once for each notification of that name in the default centre.
    void present() override;

private:
    Inspector inspector_;
    std::string notificationToListenFor_;
    Subscription observer_;
};

} // namespace zq
