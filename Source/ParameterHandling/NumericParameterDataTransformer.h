#pragma once

#include "ZQApplication/Host/AnnouncementServices.h"
#include "ZQApplication/ParameterHandling/ParameterUpdatePublisher.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/NumberFormat.h"

namespace zq {

using NumberFormatter = std::function<std::string(double value, int fractionDigits)>;

/// Turns numeric snapshots into what their view models show. While it holds a reference snapshot, that parameter is
/// being changed: each new value then also goes to the host's value display and is spoken.
class NumericParameterDataTransformer {
public:
    NumericParameterDataTransformer(std::shared_ptr<ParameterUpdatePublisher> publisher,
                                    std::shared_ptr<AccessibilityAnnouncementService> axAnnouncementService)
        : publisher_(std::move(publisher)), axAnnouncementService_(std::move(axAnnouncementService)) {}

    void setReferenceParameter(const NumericParameterData& data) {
        referenceParameter = data;
        originalParameterValue = data.value;
    }
    void apply(const NumericParameterData& data, ParameterViewModel& viewModel);

    /// During a change these two report to the value display.
    std::string displayText(const NumericParameterData& data);
    std::string changeText(const NumericParameterData& data);
    /// Without the unit.
    std::string formattedText(const NumericParameterData& data) const;
    std::string formattedNumber(double value, int fractionDigits) const {
        return numberFormatter(value, fractionDigits);
    }

    /// The snapshot at the start of the change.
    std::optional<NumericParameterData> referenceParameter;
    /// The value at the start of the last change, from which the value display measures it. It outlasts the change.
    std::optional<Number> originalParameterValue;
    NumberFormatter numberFormatter = formatDecimal;

private:
    bool isBeingChanged(const NumericParameterData& data) const {
        return referenceParameter && referenceParameter->id == data.id;
    }

    std::shared_ptr<ParameterUpdatePublisher> publisher_;
    std::shared_ptr<AccessibilityAnnouncementService> axAnnouncementService_;
};

} // namespace zq
