#pragma once

#include "ExampleHost/Document/MIDILearn/ControlSurface.h"
#include "ExampleHost/Windows/HostWindow.h"

namespace zq {
class PanelWindow;
}

namespace zq::example {

/// A mixer, an on-screen controller, and the MIDI-learn panel that connects them.
class MIDILearnWindow final : public HostWindow {
public:
    MIDILearnWindow();
    ~MIDILearnWindow() override;

    ControlSurface& surface() const { return *surface_; }
    /// There is one once it has been shown.
    PanelWindow& panel() const { return *panel_; }

    /// The library's own floating panel.
    void showPanel();
    /// A panel put together through the factory, with the assignment's raw settings beside it.
    void showDebugPanel();

private:
    QRect panelRect() const;
    void adopt(std::unique_ptr<PanelWindow> panel);
    void presentPanel();
    void showNextStep();

    std::shared_ptr<ControlSurface> surface_;
    std::unique_ptr<PanelWindow> panel_;
    Subscription listObserver_;
};

} // namespace zq::example
