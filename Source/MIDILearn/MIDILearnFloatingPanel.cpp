/*
 * Hosts the MIDI-learn panel in a window and tells its controller when it opens and closes. The
 * constructor builds the panel through a factory that lives only that long, and keeps a weak
 * pointer to the controller. `isOpen_` pairs the calls: the first showing reports the opening, and
 * closing or destruction reports the end.
 */
#include "ZQApplication/MIDILearn/MIDILearnFloatingPanel.h"

#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelView.h"
#include "ZQApplication/MIDILearn/ProductionMIDILearnFactory.h"
#include "ZQApplication/Platform/Bundle.h"

#include <QLayout>

namespace zq {

namespace {

constexpr double availableHeight = 1000;

} // namespace

MIDILearnFloatingPanel::MIDILearnFloatingPanel(const QRect& contentRect,
                                               std::shared_ptr<CSControlSurfaceFactory> controlSurfaceFactory)
    : PanelWindow(contentRect,
                  {.title = localized("Learn MIDI", "Title for MIDI Learn panel"), .isMovableByBackground = true}) {
    ProductionMIDILearnFactory factory({
        .controlSurfaceFactory = std::move(controlSurfaceFactory),
        .trackDidChangePublisher = Publisher<std::int32_t>::just(0),
        .sendDebugInfo = false,
        .initialAvailableHeight = availableHeight,
        .availableHeightPublisher = Publisher<double>::just(availableHeight),
    });
    setContent(
        new PanelNavigationStack(factory.midiLearnPanelView(std::make_shared<MIDILearnNavigationBarUpdateTrigger>())));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Asked for after the panel is built, as the factory has no controller before that.
    controller_ = factory.controller();
}

MIDILearnFloatingPanel::~MIDILearnFloatingPanel() {
    didClose();
}

void MIDILearnFloatingPanel::setVisible(bool visible) {
    // Hiding leaves `isOpen_` set, so a return to the screen is not reported as a second opening.
    if (const auto controller = controller_.lock(); controller && visible && !std::exchange(isOpen_, true)) {
        // Before the window appears, so that it does with its rows and at their height.
        const QPointer self(this);
        controller->panelDidOpen();
        Refreshable::flush();
        // The calls above may run code that destroys this window.
        if (!self)
            return;
    }
    PanelWindow::setVisible(visible);
}

void MIDILearnFloatingPanel::closeEvent(QCloseEvent*) {
    // Also while it is off the screen with the application: it must not come back with it.
    hide();
    didClose();
}

void MIDILearnFloatingPanel::didClose() {
    if (const auto controller = controller_.lock(); controller && std::exchange(isOpen_, false)) {
        // The Edit Assignment page turns learn updates off when it is shown, and the window may be
        // closed on that page.
        controller->enableLearnUpdates();
        controller->panelDidClose();
    }
}

} // namespace zq
