/*
 * Makes one track description for each stem group, in the same order, and passes the list to the
 * service from the main queue.
 */
#include "ZQApplication/StemSeparation/StSpJob.h"

#include "ZQApplication/Platform/MainQueue.h"
#include "ZQApplication/StemSeparation/StSpColorTool.h"
#include "ZQApplication/StemSeparation/StemTraits.h"

namespace zq {

namespace {
constexpr std::int32_t multiStemTrackIcon = 4643;
}

void StSpJob::run(TrackGroups tracks) const {
    // Captures the job by value, since callers run it on a temporary that is gone before the work
    // starts.
    auto posted = mainQueue().post([job = *this, tracks = std::move(tracks)] {
        job.service->separateStems(makeStemTrackArray(tracks, *job.texts, job.labelMultiStemsTrack));
    });
    posted.detach();
}

SourceSeparationStemTrackArrayBridge StSpJob::makeStemTrackArray(const TrackGroups& tracks,
                                                                 const SourceSeparationTexts& texts,
                                                                 const std::string& labelMultiStemsTrack) {
    SourceSeparationStemTrackArrayBridge array;
    for (const auto& stems : tracks) {
        // An empty group takes the other branch, which keeps `front()` valid. {{vocals}, {bass,
        // guitar}} gives a track named after the vocals, then one with the shared label, index 19
        // and icon 4643.
        if (stems.size() == 1) {
            const SourceSeparationStem stem = stems.front();
            array.push_back(
                {texts.nameForStem(stem), StSpColorTool::colorIndex(stem), traitsOf(stem).trackIcon, stems});
        } else {
            array.push_back({labelMultiStemsTrack, StSpColorTool::multiStemColorIndex(), multiStemTrackIcon, stems});
        }
    }
    return array;
}

} // namespace zq
