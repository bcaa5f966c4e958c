/*
 * Carries the MIDI input setting from a closing chord popover to the next one through a shared
 * session object, which the caller passes in on appearing and on disappearing.
 */
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverSessionState.h"

#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"

namespace zq {

using enum ChordParameterID;

std::shared_ptr<ChordPopoverSessionState> ChordPopoverSessionStateKey::defaultValue() {
    static const auto shared = std::make_shared<ChordPopoverSessionState>();
    return shared;
}

void ChordPopoverSessionStateHandlingViewModifier::didAppear(ChordPopoverSessionState& session) const {
    onAppearAction();
    // The action toggles, so it would switch off input that is on already.
    if (session.isMidiInputEnabledBefore && !viewModel->parameter(useMidiInput)->boolValue())
        controller->triggerAction({useMidiInputAction, -1});
}

void ChordPopoverSessionStateHandlingViewModifier::didDisappear(ChordPopoverSessionState& session) const {
    // Must be read before the stop action, or the input could already be off and the next popover
    // would not start it again.
    session.isMidiInputEnabledBefore = viewModel->parameter(useMidiInput)->boolValue();
    controller->triggerAction({stopMidiInputAction, -1});
}

} // namespace zq
