#pragma once

#include "ZQApplication/Host/AnnouncementServices.h"
#include "ZQApplication/Host/ZQMidiEventFormatter.h"
#include "ZQApplication/ParameterHandling/ParameterUpdatePublisher.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

/// Shows MIDI snapshots through the host's formatter. While it holds a reference snapshot, that parameter is being
/// changed: each new value then goes to the host's value display and is spoken, and a mixed one shows the difference.
class Midi2ParameterDataTransformer {
public:
    Midi2ParameterDataTransformer(std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter,
                                  std::shared_ptr<ParameterUpdatePublisher> parameterPublisher,
                                  std::shared_ptr<AccessibilityAnnouncementService> axAnnouncementService)
        : midiEventFormatter_(std::move(midiEventFormatter)),
          parameterPublisher_(std::move(parameterPublisher)),
          axAnnouncementService_(std::move(axAnnouncementService)) {}

    void setReferenceParameter(const MidiParameterData& data) { referenceParameter_ = data; }
    void clearReferenceParameter() { referenceParameter_.reset(); }
    void apply(const MidiParameterData& data, ParameterViewModel& viewModel);
    /// It reports to the value display.
    std::string changeText(const MidiParameterData& data);

    std::function<ZQMidiEventRepresentationDiff(ZQMidiEventRepresentation event, ZQMidiEventRepresentation reference)>
        calculateDiff = GetZQMidiEventRepresentationDifference;

private:
    std::string valueText(const MidiParameterData& data) const;

    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter_;
    std::shared_ptr<ParameterUpdatePublisher> parameterPublisher_;
    std::shared_ptr<AccessibilityAnnouncementService> axAnnouncementService_;
    std::optional<MidiParameterData> referenceParameter_;
};

} // namespace zq
