#pragma once

#include "ZQApplication/Host/SheetPresenter.h"
#include "ZQApplication/Host/StemSeparation/SourceSeparationCommandFactory.h"
#include "ZQApplication/Host/StemSeparation/SourceSeparationTexts.h"
#include "ZQApplication/Host/ZQColorPaletteProvider.h"

namespace zq {

/// Makes the stem-separation commands. The host creates one at start-up; each command gets a service of its own and
/// may outlive the factory.
class SourceSeparationCommandFactoryImpl final : public SourceSeparationCommandFactory {
public:
    /// `presenter` and `notification` may be null. Without a presenter there are no commands that open the sheet.
    SourceSeparationCommandFactoryImpl(std::shared_ptr<SourceSeparationServiceFactory> serviceFactory,
                                       std::shared_ptr<SheetPresenter> presenter,
                                       std::shared_ptr<const ZQColorPaletteProvider> colorProvider,
                                       std::shared_ptr<const SourceSeparationTexts> texts,
                                       std::shared_ptr<const SourceSeparationInfo> info,
                                       std::shared_ptr<SourceSeparationNotification> notification);

    bool featureIsAvailable() const override;
    CommandPointer createSourceSeparationV2ArrangeCommand(SongID songID, std::int32_t arrangeFolderID) override;
    CommandPointer createSourceSeparationV2VantriCommand(SongID songID, TGridID gridID,
                                                         JxGridLocation sourceGridLocation) override;
    CommandPointer createSourceSeparationArrangePresetKeyCommand(SongID songID, std::int32_t arrangeFolderID,
                                                                 SourceSeparationPreset presetID) override;
    CommandPointer createSourceSeparationVantriPresetKeyCommand(SongID songID, TGridID gridID,
                                                                JxGridLocation sourceGridLocation,
                                                                SourceSeparationPreset presetID) override;
    CommandPointer createSourceSeparationArrangeCustomCommand(SongID songID, std::int32_t arrangeFolderID,
                                                              TrackGroups tracks) override;

private:
    using Service = std::shared_ptr<SourceSeparationService>;

    /// Null while the feature is not available.
    Service arrangeService(SongID songID, std::int32_t folderID) const;
    Service gridService(SongID songID, TGridID gridID, JxGridLocation location) const;
    Service observed(Service service) const;

    CommandPointer dialogCommand(const Service& service) const;
    CommandPointer presetCommand(const Service& service, SourceSeparationPreset presetID) const;

    std::shared_ptr<SheetPresenter> presenter_;
    std::shared_ptr<SourceSeparationServiceFactory> serviceFactory_;
    std::shared_ptr<const ZQColorPaletteProvider> colorProvider_;
    std::shared_ptr<const SourceSeparationTexts> texts_;
    std::shared_ptr<const SourceSeparationInfo> info_;
    std::shared_ptr<SourceSeparationNotification> notification_;
    SourceSeparationModel model_ = SourceSeparationModel::standard;
};

/// Carries a presenter through host code that does not know its type.
class SourceSeparationViewPresenterWrapper {
public:
    explicit SourceSeparationViewPresenterWrapper(std::shared_ptr<SheetPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    const std::shared_ptr<SheetPresenter>& presenter() const { return presenter_; }

private:
    std::shared_ptr<SheetPresenter> presenter_;
};

/// For where no sheet may be shown.
class SourceSeparationViewPresenterDummy final : public SheetPresenter {
public:
    void presentSheet(std::unique_ptr<Sheet> view) override;
};

} // namespace zq
