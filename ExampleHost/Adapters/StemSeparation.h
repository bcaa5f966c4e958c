#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Host/StemSeparation/SourceSeparationTexts.h"
#include "ZQApplication/Host/ZQColorPaletteProvider.h"

namespace zq::example {

/// The host's side of stem separation. Its services process no audio: they add the named tracks, empty, as one undo
/// step.
class StemSeparator final : public SourceSeparationServiceFactory,
                            public SourceSeparationInfo,
                            public std::enable_shared_from_this<StemSeparator> {
public:
    explicit StemSeparator(std::shared_ptr<SongDocument> document) : document_(std::move(document)) {}

    std::shared_ptr<SourceSeparationService>
        createServiceForArrange(SongID, std::int32_t, SourceSeparationModel,
                                std::weak_ptr<SourceSeparationNotification>) override;
    std::shared_ptr<SourceSeparationService>
        createServiceForVantri(SongID, TGridID, JxGridLocation, SourceSeparationModel,
                               std::weak_ptr<SourceSeparationNotification>) override;
    bool isAvailable() const override { return true; }
    bool hasEnoughMemory() const override { return memorySuffices; }

    bool isEnabled = true;
    bool memorySuffices = true;
    /// A sentence for the user about what a service has just done.
    Signal<std::string> didReport;

private:
    class Service;

    std::shared_ptr<SongDocument> document_;
};

std::shared_ptr<const SourceSeparationTexts> stemTexts();
std::shared_ptr<const ZQColorPaletteProvider> trackPalette();

} // namespace zq::example
