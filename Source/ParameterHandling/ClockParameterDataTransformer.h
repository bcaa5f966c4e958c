#pragma once

#include "ZQApplication/Host/AnnouncementServices.h"
#include "ZQApplication/ParameterHandling/ParameterUpdatePublisher.h"
#include "ZQApplication/ParameterHandling/SegmentedValueDifferenceCalculator.h"

namespace zq {

/// Gives clock snapshots the texts of their segments. While it holds a reference snapshot, that parameter is being
/// changed: each new value then goes to the host's value display and is spoken, and a mixed one shows how far it moved.
class ClockParameterDataTransformer {
public:
    enum class BarsFormat { barsWithoutSign, barsWithSign };

    static std::string_view rawValue(BarsFormat format) {
        return format == BarsFormat::barsWithSign ? "%04+d" : "%04d";
    }
    static std::optional<BarsFormat> barsFormat(std::string_view raw);

    ClockParameterDataTransformer(std::shared_ptr<ParameterUpdatePublisher> publisher,
                                  std::shared_ptr<const SegmentedValueDifferenceCalculator> differ,
                                  std::shared_ptr<SignificantChangeAnnouncementService> announcementService)
        : segmentedValueDiffer(std::move(differ)),
          publisher_(std::move(publisher)),
          announcementService_(std::move(announcementService)) {}

    /// A reference that is held already stays.
    void setReferenceParameter(const ClockParameterData& data);
    /// The segments are always the snapshot's own; only the texts can show something else.
    SegmentedValue clockValue(const ClockParameterData& data);
    void announceChange(const SegmentedValue& value, const ClockParameterData& data);
    static ClockStringRepresentation stringRepresentation(const SegmentedValue& value, bool withSign);

    std::optional<ClockParameterData> referenceParameter;
    std::shared_ptr<const SegmentedValueDifferenceCalculator> segmentedValueDiffer;

private:
    std::shared_ptr<ParameterUpdatePublisher> publisher_;
    std::shared_ptr<SignificantChangeAnnouncementService> announcementService_;
};

} // namespace zq
