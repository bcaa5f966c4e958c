/*
 * Puts the mixer, the on-screen controller and a button in one window around a shared
 * ControlSurface, and holds at most one learn panel. Both ways of showing a panel go through
 * adopt() and presentPanel(), so it belongs to this window and is placed after it has been
 * presented. The quick help follows the assignments' list.
 */
#include "ExampleHost/Windows/MIDILearn/MIDILearnWindow.h"

#include "ExampleHost/Adapters/MIDILearn/ControlSurfaceFactory.h"
#include "ExampleHost/Windows/MIDILearn/ControllerView.h"
#include "ExampleHost/Windows/MIDILearn/DebugPanelWindow.h"
#include "ExampleHost/Windows/MIDILearn/MixerView.h"
#include "ExampleHost/Windows/WindowPlacement.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanel.h"
#include "ZQApplication/MIDILearn/MIDILearnFloatingPanel.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QPushButton>
#include <QScreen>

namespace zq::example {

MIDILearnWindow::MIDILearnWindow() : HostWindow("MIDI Learn"), surface_(std::make_shared<ControlSurface>(history())) {
    auto* showButton = new QPushButton("Show Learn Panel");
    showButton->setObjectName("showLearnPanel");
    connect(showButton, &QPushButton::clicked, this, &MIDILearnWindow::showPanel);
    setCentralWidget(vStack({{mixerView(surface_), 1}, new ControllerView(surface_), hStack({spacer(), showButton})},
                            {.padding = 10}));
    // An empty check box would otherwise have the colour of the plate that it sits on.
    QPalette colors;
    colors.setColor(QPalette::Base, palette().color(QPalette::Button));
    centralWidget()->setPalette(colors);

    resize(sizeHint().expandedTo({scaled(720, *this), 0}));
    // Towards the left, which leaves the panel room beside it.
    setGeometry({screen()->availableGeometry().topLeft() + QPoint(40, 80), size()});

    // The signal reports changes only, so the first text is set by hand below.
    listObserver_ = surface_->assignments.listDidChange.connect([this] { showNextStep(); });
    showNextStep();
}

// Defined here because the header only declares PanelWindow, and std::unique_ptr needs the
// complete type to delete it.
MIDILearnWindow::~MIDILearnWindow() = default;

void MIDILearnWindow::showPanel() {
    // A panel that exists is shown again, even one made by showDebugPanel(), which itself always
    // replaces what is there.
    if (!panel_)
        adopt(std::make_unique<MIDILearnFloatingPanel>(panelRect(), std::make_shared<ControlSurfaceFactory>(surface_)));
    presentPanel();
}

void MIDILearnWindow::showDebugPanel() {
    adopt(std::make_unique<DebugPanelWindow>(panelRect(), surface_));
    presentPanel();
}

// Its size is known once it shows its first page.
void MIDILearnWindow::presentPanel() {
    panel_->present();
    placeWindow(*panel_, panel_->geometry());
}

QRect MIDILearnWindow::panelRect() const {
    const QSize size = QSizeF(MIDILearnPanel::defaultWidth, MIDILearnPanel::defaultHeight).toSize();
    // Sits 12 pixels right of this window's frame unless that would run off the screen. With the
    // screen's right edge at 1919 and a panel 300 wide, the left edge is at most 1619.
    const int left = std::min(frameGeometry().right() + 12, screen()->availableGeometry().right() - size.width());
    return {QPoint(left, geometry().top()), size};
}

void MIDILearnWindow::adopt(std::unique_ptr<PanelWindow> panel) {
    // Destroys the former panel, if there is one.
    panel_ = std::move(panel);
    // It stays a window, but floats above this one and closes with it.
    panel_->setParent(this, panel_->windowFlags());
}

void MIDILearnWindow::showNextStep() {
    showQuickHelp(surface_->assignments.isLearning()
                      ? "Touch a parameter or a key command, and move one of the controller's controls."
                      : "Start learning in the panel, or play what you have assigned.");
}

} // namespace zq::example
