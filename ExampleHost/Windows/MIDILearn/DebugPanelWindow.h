#pragma once

#include "ExampleHost/Document/MIDILearn/ControlSurface.h"
#include "ZQApplication/MIDILearn/ProductionMIDILearnFactory.h"
#include "ZQApplication/Platform/Views/PanelWindow.h"

namespace zq::example {

/// Shows how a host builds the MIDI-learn panel itself. Unlike the library's floating panel it uses the factory's
/// callbacks, so an open Edit Assignment page follows the ports and the focused track.
class DebugPanelWindow final : public PanelWindow {
public:
    DebugPanelWindow(const QRect& contentRect, const std::shared_ptr<ControlSurface>& surface);
    ~DebugPanelWindow() override;

    void present() override;

private:
    using PageDelegate = MIDILearnAssignmentInteractorMessageCollectorDelegate;

    void closeEvent(QCloseEvent* event) override;
    void didClose();
    void updatePageOn(const Signal<>& change, void (PageDelegate::*markStale)());

    std::shared_ptr<MIDILearnController> controller_;
    std::weak_ptr<PageDelegate> page_;
    bool isOpen_ = false;
};

} // namespace zq::example
