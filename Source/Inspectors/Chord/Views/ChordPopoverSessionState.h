#pragma once

#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

namespace zq {

/// What one chord popover hands on to the next.
struct ChordPopoverSessionState {
    /// Whether MIDI input was on when the last popover closed.
    bool isMidiInputEnabledBefore = false;
};

struct ChordPopoverSessionStateKey {
    /// The same object for the whole process.
    static std::shared_ptr<ChordPopoverSessionState> defaultValue();
};
inline constexpr ChordPopoverSessionStateKey chordPopoverSessionState;

/// A popover that closes never leaves MIDI input running, and the next one to open starts it again.
struct ChordPopoverSessionStateHandlingViewModifier {
    std::shared_ptr<ParameterListViewModel> viewModel;
    std::shared_ptr<ParameterUpdateController> controller;
    std::function<void()> onAppearAction = [] {};

    void didAppear(ChordPopoverSessionState& session) const;
    void didDisappear(ChordPopoverSessionState& session) const;
};

} // namespace zq
