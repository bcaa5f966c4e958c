#pragma once

#include "ZQApplication/Platform/Views/PanelWindow.h"

namespace zq {

class CSControlSurfaceFactory;
class MIDILearnController;

/// The MIDI-learn panel in a floating window: create it with the host's control surfaces, then `present()` it.
///
/// The window takes its size from the panel. The host is told when it opens, and when it is closed or destroyed, but
/// not when it merely steps off the screen with the application.
class MIDILearnFloatingPanel : public PanelWindow {
public:
    MIDILearnFloatingPanel(const QRect& contentRect, std::shared_ptr<CSControlSurfaceFactory> controlSurfaceFactory);
    ~MIDILearnFloatingPanel() override;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void didClose();

    std::weak_ptr<MIDILearnController> controller_;
    bool isOpen_ = false;
};

} // namespace zq
