/*
 * Hosts a track inspector in its own panel window and keeps it updated. The constructor only
 * builds the view; presenting enables the controller, runs a first update, subscribes to the named
 * notification and then shows the window.
 */
#include "ZQApplication/Inspectors/OrrinOS/InspectorPanel.h"

#include "ZQApplication/Inspectors/Track/Views/TrackInspectorView.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/Platform/NotificationCenter.h"

#include <QPointer>

namespace zq {

// The base class is initialised before the members, so the title is read before the inspector is
// moved. The body must therefore use the member and not the parameter.
InspectorPanel::InspectorPanel(Inspector inspector, std::string notificationToListenFor,
                               const std::shared_ptr<ColorPickerPopover>& colorPickerPopover,
                               const std::shared_ptr<IconPickerPopover>& iconPickerPopover)
    : PanelWindow({300, 300, 350, 700}, {.title = inspector.viewModel->inspectorIdentifier.name}),
      inspector_(std::move(inspector)),
      notificationToListenFor_(std::move(notificationToListenFor)) {
    setContent(new TrackInspectorView(inspector_.viewModel, inspector_.viewModel->parameterListViewModel,
                                      inspector_.controller, colorPickerPopover, iconPickerPopover,
                                      std::make_shared<PopoverPresentationViewModel>(),
                                      std::make_shared<PopoverPresentationViewModel>()));
}

void InspectorPanel::present() {
    // An update can run code that deletes this panel. The guarded pointer detects that, and the
    // local controller copy stays valid meanwhile; the observer captures it too and so never
    // touches the panel.
    const QPointer self = this;
    const auto controller = inspector_.controller;
    controller->enableUpdates();
    controller->update();
    if (!self)
        return;
    observer_ = NotificationCenter::defaultCenter().addObserver(notificationToListenFor_,
                                                                [controller] { controller->update(); });
    PanelWindow::present();
}

} // namespace zq
