/*
 * Turns the steps of a clock field's drag into change requests and closes the edit when the drag
 * ends. Both callbacks update isEditing before they call the controller, so its observers are
 * marked first.
 */
#include "ZQApplication/PropertyViews/Clock/ClockEdits.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

ClockEdits::ClockEdits(std::shared_ptr<ParameterViewModel> parameter,
                       std::shared_ptr<ParameterUpdateController> controller, std::optional<SegmentedValue> lowerBound)
    : parameter_(std::move(parameter)), controller_(std::move(controller)), lowerBound_(std::move(lowerBound)) {}

DragAndTapOptions ClockEdits::gestureOptions(Int field, std::function<void()> tapAction) {
    // The callbacks own this object, so it must already be held by a shared_ptr; otherwise
    // shared_from_this() throws.
    const auto self = shared_from_this();
    const auto step = [self, field](Int steps) {
        self->isEditing = true;
        self->controller_->changeParameter(
            self->parameter_->changeRequest(ClockParameterChangeValue{field, steps, self->lowerBound_}));
    };
    const auto end = [self] {
        self->isEditing = false;
        self->controller_->endUpdate(self->parameter_->id);
    };
    return {.dragUpdateAction = step, .dragEndAction = end, .tapAction = std::move(tapAction)};
}

} // namespace zq
