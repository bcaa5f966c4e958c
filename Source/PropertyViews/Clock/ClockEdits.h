#pragma once

#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

class ParameterUpdateController;
class ParameterViewModel;

/// Sends the steps of one clock's fields. The gestures share it, since an edit must be ended even when the clock is
/// gone.
class ClockEdits : public Observable, public std::enable_shared_from_this<ClockEdits> {
public:
    ClockEdits(std::shared_ptr<ParameterViewModel> parameter, std::shared_ptr<ParameterUpdateController> controller,
               std::optional<SegmentedValue> lowerBound);

    /// For the gesture that steps that field.
    DragAndTapOptions gestureOptions(Int field, std::function<void()> tapAction = {});

    /// From the first step of an edit to its end.
    Tracked<bool> isEditing{this, false};

private:
    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
    std::optional<SegmentedValue> lowerBound_;
};

} // namespace zq
