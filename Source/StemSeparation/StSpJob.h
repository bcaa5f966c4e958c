#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationCommandFactory.h"
#include "ZQApplication/Host/StemSeparation/SourceSeparationTexts.h"

namespace zq {

/// Describes track groups as named, coloured tracks and hands them to the host's service.
struct StSpJob {
    /// The service is called on the main queue's next turn, by work that owns all it needs.
    void run(TrackGroups tracks) const;

    static SourceSeparationStemTrackArrayBridge makeStemTrackArray(const TrackGroups& tracks,
                                                                   const SourceSeparationTexts& texts,
                                                                   const std::string& labelMultiStemsTrack);

    std::shared_ptr<const SourceSeparationTexts> texts;
    std::shared_ptr<SourceSeparationService> service;
    /// The name of every track that does not hold exactly one stem.
    std::string labelMultiStemsTrack;
};

} // namespace zq
