#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MappingFunctions.h"

namespace zq {

struct ClockParameterMappingFunctions {
    /// Required.
    Getter<SegmentedValue> getValue;
    /// Required.
    Setter<SegmentedValue> setValue;
    /// Required. It also gets steps of 0, and it is up to it to honour their lower bound.
    Setter<ClockParameterChangeValue> relativeChange;
    Query mixedValueQuery = answerFalse;
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
};

/// Binds a song position or a length, always for the whole selection.
class ClockParameterMapper final : public ParameterMapper<ClockMappable> {
public:
    using Functions = ClockParameterMappingFunctions;
    using ParameterMapper::createParameterData;

    ClockParameterMapper(RawParameterID id, Functions mappingFunctions, ClockAnnouncementType announcementType,
                         ClockFormatterType formatterType);

    ParameterData createParameterData(Int index) override;
    void update(const ClockParameterSetRequest& request) override;
    void change(const ClockParameterChangeRequest& request) override;

private:
    Functions functions_;
    ClockFormatterType formatterType_;
    ClockAnnouncementType announcementType_;
};

} // namespace zq
