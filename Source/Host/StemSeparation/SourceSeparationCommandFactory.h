#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationService.h"
#include "ZQApplication/Platform/Command.h"

namespace zq {

/// One list of stems for each track to make.
using TrackGroups = std::vector<std::vector<SourceSeparationStem>>;

/// How the host reaches stem separation. Each operation answers null when it has no command to offer.
class SourceSeparationCommandFactory {
public:
    using CommandPointer = std::shared_ptr<ConditionalCommand>;

    virtual ~SourceSeparationCommandFactory() = default;

    virtual bool featureIsAvailable() const = 0;

    /// These commands open the sheet.
    virtual CommandPointer createSourceSeparationV2ArrangeCommand(SongID songID, std::int32_t arrangeFolderID) = 0;
    virtual CommandPointer createSourceSeparationV2VantriCommand(SongID songID, TGridID gridID,
                                                                 JxGridLocation sourceGridLocation) = 0;

    /// These separate without asking.
    virtual CommandPointer createSourceSeparationArrangePresetKeyCommand(SongID songID, std::int32_t arrangeFolderID,
                                                                         SourceSeparationPreset presetID) = 0;
    virtual CommandPointer createSourceSeparationVantriPresetKeyCommand(SongID songID, TGridID gridID,
                                                                        JxGridLocation sourceGridLocation,
                                                                        SourceSeparationPreset presetID) = 0;
    virtual CommandPointer createSourceSeparationArrangeCustomCommand(SongID songID, std::int32_t arrangeFolderID,
                                                                      TrackGroups tracks) = 0;
};

} // namespace zq
