/*
 * Assembles a MIDI-learn panel from the factory, puts the host's recent assignments beside it, and
 * reports opening and closing to the panel's controller. The factory's callbacks feed the window:
 * one names the touched parameter, another hands over the page delegate, which is held weakly.
 * Port and focus signals then mark that page stale and update it. isOpen_ pairs each
 * panelDidOpen() with a single panelDidClose().
 */
#include "ExampleHost/Windows/MIDILearn/DebugPanelWindow.h"

#include "ExampleHost/Adapters/MIDILearn/ControlSurfaceFactory.h"
#include "ExampleHost/Adapters/MIDILearn/LearnItemAdapter.h"
#include "ExampleHost/Windows/WindowPlacement.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNavigation.h"
#include "ZQApplication/MIDILearn/Panel/MIDILearnDebugPanelAssignmentDetailsView.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace zq::example {

DebugPanelWindow::DebugPanelWindow(const QRect& contentRect, const std::shared_ptr<ControlSurface>& surface)
    : PanelWindow(contentRect, {.title = "MIDI Learn Debugging"}) {
    const auto host = std::make_shared<ControlSurfaceFactory>(surface);
    auto* selection = new Label("Nothing selected", {.font = Font::headline()});
    selection->setObjectName("selectedParameter");

    ProductionMIDILearnFactory factory({
        .controlSurfaceFactory = host,
        .didSelectRecentListItem =
            [label = QPointer(selection)](const TouchedParamID& parameter) {
                // A null parameter or one of another type fails the cast, and the label falls back
                // to its text for no selection. The QPointer covers a callback that arrives after
                // the label is gone.
                const auto* touched = dynamic_cast<const TouchedTarget*>(parameter.get());
                if (label)
                    label->setText(touched ? touched->name : "Nothing selected");
            },
        .setMIDILearnAssignmentInteractorMessageCollectorDelegate = [this](auto page) { page_ = std::move(page); },
        .trackDidChangePublisher = Publisher<>(surface->mixer.focusDidChange).map([] { return std::int32_t(); }),
        .sendDebugInfo = true,
        .initialAvailableHeight = static_cast<double>(screen()->availableGeometry().height()),
    });
    QWidget* panel =
        factory.midiLearnPanelView(std::make_shared<MIDILearnNavigationBarUpdateTrigger>(), [this] { close(); });
    // The factory goes away with the constructor, so the window keeps its own share of the
    // controller for present() and didClose().
    controller_ = factory.controller();

    auto* details = new MIDILearnDebugPanelAssignmentDetailsView(host->recentAssignments());
    details->setMinimumWidth(scaled(290, *this));
    QWidget* content =
        hStack({{panel, 0, Qt::AlignTop}, vStack({selection, details, spacer()}, {.padding = 12})}, {.spacing = 0});
    if (fitsOnScreen(content->sizeHint(), *this)) {
        setContent(content);
        // Keeps the window at its content's size hint, so it grows and shrinks as the panel
        // changes pages.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        // On a small or scaled screen it takes what room there is, and scrolls.
        QScrollArea* area = scrolling(content);
        setContent(area);
        // The bars' thickness is added so that a bar needed in one direction does not cover
        // content and bring up the other.
        resize(content->sizeHint() +
               QSize(area->verticalScrollBar()->sizeHint().width(), area->horizontalScrollBar()->sizeHint().height()));
    }

    updatePageOn(surface->portsDidChange, &PageDelegate::midiInputPortsDidChange);
    updatePageOn(surface->mixer.focusDidChange, &PageDelegate::discreteValuesDidChange);
}

// Destroying a widget sends no close event, so a window that is still open reports its closing
// here, while controller_ is alive.
DebugPanelWindow::~DebugPanelWindow() {
    didClose();
}

void DebugPanelWindow::present() {
    // std::exchange yields the former state, so presenting an open window again does not report a
    // second opening.
    if (!std::exchange(isOpen_, true))
        controller_->panelDidOpen();
    PanelWindow::present();
}

void DebugPanelWindow::closeEvent(QCloseEvent* event) {
    didClose();
    PanelWindow::closeEvent(event);
}

void DebugPanelWindow::didClose() {
    // Closing and then destroying the window comes here twice; the second call finds the flag
    // cleared and does nothing.
    if (std::exchange(isOpen_, false)) {
        controller_->enableLearnUpdates();
        controller_->panelDidClose();
    }
}

void DebugPanelWindow::updatePageOn(const Signal<>& change, void (PageDelegate::*markStale)()) {
    retain(change.connect([this, markStale] {
        // The lock fails when no page has been handed over or the last one is gone, and the change
        // is then ignored. `markStale` picks what the page has to read again, and must run before
        // update().
        if (const auto page = page_.lock()) {
            std::invoke(markStale, *page);
            page->setNeedsUpdate();
            page->update();
        }
    }));
}

} // namespace zq::example
