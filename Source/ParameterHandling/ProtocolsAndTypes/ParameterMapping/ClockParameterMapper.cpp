/*
 * Turns the bundle's answers into a clock snapshot, and passes set and step requests on to the
 * bundle. Both formatting choices are fixed at construction, while the value and the flags are
 * asked for anew each time.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ClockParameterMapper.h"

namespace zq {

ClockParameterMapper::ClockParameterMapper(RawParameterID id, Functions mappingFunctions,
                                           ClockAnnouncementType announcementType, ClockFormatterType formatterType)
    : ParameterMapper(id),
      functions_(std::move(mappingFunctions)),
      formatterType_(formatterType),
      announcementType_(announcementType) {}

// The index is ignored and reported as -1, so even within an array element this reads the one
// value of the selection.
ParameterData ClockParameterMapper::createParameterData(Int) {
    SegmentedValue value = functions_.getValue();
    return ClockParameterData{
        .id = parameterID(),
        .hasMixedValue = functions_.mixedValueQuery(),
        .isVisible = functions_.visibilityQuery(),
        .isEnabled = functions_.enabledQuery(),
        .index = -1,
        .formatterType = formatterType_,
        .announcementType = announcementType_,
        .value = std::move(value),
    };
}

void ClockParameterMapper::update(const ClockParameterSetRequest& request) {
    if (isAddressedBy(request))
        functions_.setValue(request.value);
}

// The step goes on as it came, without a check against its range.
void ClockParameterMapper::change(const ClockParameterChangeRequest& request) {
    if (isAddressedBy(request))
        functions_.relativeChange(request.value);
}

} // namespace zq
