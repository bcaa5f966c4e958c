#pragma once

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

/// Holds one copied position and one copied length, apart from the system's clipboard. Controls reach it through their
/// update controller. A parameter that shows no clock can be neither copied nor pasted into.
class InspectorClipboard {
public:
    /// The one that all inspectors use unless they are given another.
    static std::shared_ptr<InspectorClipboard> shared();

    const std::optional<SegmentedValue>& clock() const { return clock_.value; }
    void setClock(std::optional<SegmentedValue> clock) { clock_.set(std::move(clock)); }

    void copy(const ParameterViewModel& from, bool isLengthValue);
    Publisher<bool> canPaste(const ParameterViewModel& to, bool isLengthValue);
    void paste(const ParameterViewModel& to, ParameterUpdateController& controller, bool isLengthValue);

private:
    struct Slot {
        void set(std::optional<SegmentedValue> newValue);

        std::optional<SegmentedValue> value;
        Published<bool> canPaste{nullptr, false};
    };

    Slot& slot(bool isLengthValue) { return isLengthValue ? length_ : clock_; }

    Slot clock_;
    Slot length_;
};

} // namespace zq
