/*
 * Turns a host request into a separation command bound to a service of its own, or into null when
 * no such command can be had. The create methods get a service for an arrangement folder or for a
 * grid; on its way it passes through `observed`, so the notification listens before any command
 * can run. The service is then wrapped in the command for the sheet, a preset or custom tracks. A
 * null service travels through these steps and comes out as a null command, so callers must test
 * the result.
 */
#include "ZQApplication/StemSeparation/Commands/SourceSeparationCommandFactoryImpl.h"

#include "ZQApplication/Platform/Views/Sheet.h"
#include "ZQApplication/StemSeparation/Commands/SourceSeparationCommands.h"

namespace zq {

using Factory = SourceSeparationCommandFactoryImpl;

// The initialisers follow the order of the members, not of the parameters. Each parameter is moved
// from once, so the difference has no effect.
Factory::SourceSeparationCommandFactoryImpl(std::shared_ptr<SourceSeparationServiceFactory> serviceFactory,
                                            std::shared_ptr<SheetPresenter> presenter,
                                            std::shared_ptr<const ZQColorPaletteProvider> colorProvider,
                                            std::shared_ptr<const SourceSeparationTexts> texts,
                                            std::shared_ptr<const SourceSeparationInfo> info,
                                            std::shared_ptr<SourceSeparationNotification> notification)
    : presenter_(std::move(presenter)),
      serviceFactory_(std::move(serviceFactory)),
      colorProvider_(std::move(colorProvider)),
      texts_(std::move(texts)),
      info_(std::move(info)),
      notification_(std::move(notification)) {}

// Asked anew for every service, never cached, so a change in availability shows at the next create
// call. `info_` must not be null.
bool Factory::featureIsAvailable() const {
    return info_->isAvailable();
}

Factory::CommandPointer Factory::createSourceSeparationV2ArrangeCommand(SongID songID, std::int32_t arrangeFolderID) {
    // The presenter is tested first, so without one no service is created or observed for nothing.
    return presenter_ ? dialogCommand(arrangeService(songID, arrangeFolderID)) : nullptr;
}

Factory::CommandPointer Factory::createSourceSeparationV2VantriCommand(SongID songID, TGridID gridID,
                                                                       JxGridLocation sourceGridLocation) {
    return presenter_ ? dialogCommand(gridService(songID, gridID, sourceGridLocation)) : nullptr;
}

Factory::CommandPointer Factory::createSourceSeparationArrangePresetKeyCommand(SongID songID,
                                                                               std::int32_t arrangeFolderID,
                                                                               SourceSeparationPreset presetID) {
    // No presenter is needed here, because a preset command starts the job without opening the
    // sheet.
    return presetCommand(arrangeService(songID, arrangeFolderID), presetID);
}

Factory::CommandPointer Factory::createSourceSeparationVantriPresetKeyCommand(SongID songID, TGridID gridID,
                                                                              JxGridLocation sourceGridLocation,
                                                                              SourceSeparationPreset presetID) {
    return presetCommand(gridService(songID, gridID, sourceGridLocation), presetID);
}

Factory::CommandPointer Factory::createSourceSeparationArrangeCustomCommand(SongID songID, std::int32_t arrangeFolderID,
                                                                            TrackGroups tracks) {
    const Service service = arrangeService(songID, arrangeFolderID);
    // Covers both an unavailable feature and a service factory that returned null.
    if (!service)
        return nullptr;
    return std::make_shared<SourceSeparationCustomCommand>(service, info_, texts_, std::move(tracks));
}

Factory::Service Factory::arrangeService(SongID songID, std::int32_t folderID) const {
    if (!featureIsAvailable())
        return nullptr;
    return observed(serviceFactory_->createServiceForArrange(songID, folderID, model_, notification_));
}

Factory::Service Factory::gridService(SongID songID, TGridID gridID, JxGridLocation location) const {
    if (!featureIsAvailable())
        return nullptr;
    return observed(serviceFactory_->createServiceForVantri(songID, gridID, location, model_, notification_));
}

Factory::Service Factory::observed(Service service) const {
    // Both may be null: the notification is optional, and the service factory's result has not
    // been checked before this point.
    if (service && notification_)
        service->addObserver(notification_);
    return service;
}

Factory::CommandPointer Factory::dialogCommand(const Service& service) const {
    if (!service)
        return nullptr;
    // The command and its view builder share one service, so the sheet works on the same service
    // whose state decides whether the command may run.
    return std::make_shared<SourceSeparationCommand>(service, info_, presenter_,
                                                     StSpViewBuilder{service, colorProvider_, texts_});
}

Factory::CommandPointer Factory::presetCommand(const Service& service, SourceSeparationPreset presetID) const {
    if (!service)
        return nullptr;
    return std::make_shared<SourceSeparationPresetCommand>(service, info_, texts_, presetID);
}

// The sheet is taken by value and destroyed unseen. That needs the complete `Sheet` type, hence
// the include of its header.
void SourceSeparationViewPresenterDummy::presentSheet(std::unique_ptr<Sheet>) {}

} // namespace zq
