#pragma once

#include "ZQApplication/Controls/Keypad/NumericInputDisplay.h"
#include "ZQApplication/PropertyViews/NumericInput/MIDI2NumericInput.h"
#include "ZQApplication/PropertyViews/NumericInput/OrigTempoInput.h"

namespace zq {

/// The display of the tempo keypad: the tempo and "BPM".
class OrigTempoInputDisplayView : public NumericInputDisplay {
public:
    explicit OrigTempoInputDisplayView(std::shared_ptr<OrigTempoInputDisplayViewModel> viewModel);

protected:
    void refresh() override;

private:
    std::shared_ptr<OrigTempoInputDisplayViewModel> viewModel_;
};

/// The display of the MIDI keypad: the value, which can be dragged, and its unit.
class MIDI2NumericInputDisplayView : public NumericInputDisplay {
public:
    MIDI2NumericInputDisplayView(const std::shared_ptr<MIDI2NumericInputDisplayViewController>& controller,
                                 std::shared_ptr<MIDI2NumericInputDisplayViewModel> viewModel);

protected:
    void refresh() override;

private:
    std::shared_ptr<MIDI2NumericInputDisplayViewModel> viewModel_;
};

} // namespace zq
