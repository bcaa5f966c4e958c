#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace zq {

class MIDILearnController;
class MIDILearnNavigationBarUpdateTrigger;

/// Builds MIDI-learn panels, for a host that shows one in a window of its own.
class MIDILearnFactory {
public:
    virtual ~MIDILearnFactory() = default;

    /// The controller of the panel built last; null before the first and once that panel is gone. Whoever shows the
    /// panel tells it `panelDidOpen()` and `panelDidClose()`.
    virtual std::shared_ptr<MIDILearnController> controller() const = 0;

    /// A new panel, which the caller owns. Its close button runs `dismissAction`, if there is one.
    virtual QWidget* midiLearnPanelView(std::shared_ptr<MIDILearnNavigationBarUpdateTrigger> navigationBarUpdateTrigger,
                                        std::function<void()> dismissAction = {}) = 0;
};

} // namespace zq
