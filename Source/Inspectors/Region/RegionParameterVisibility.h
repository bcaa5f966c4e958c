/*
 * Answers, row by row, whether a region inspector shows a parameter. `update()` asks the strategy
 * which parameters the selected region types offer and hands that set to the base class together
 * with the Quenta flag. Most getters then look their own parameter up in that state, so they
 * reflect the last `update()`. Pitch source and the two flam rows add or follow a rule of their
 * own.
 */
#pragma once

#include "ZQApplication/Inspectors/Playback/PlaybackParameterVisibility.h"
#include "ZQApplication/Inspectors/Region/ParameterVisibilityCalculationStrategy.h"

#include <memory>

namespace zq {

/// Says which rows a region inspector shows: those that the selected kinds offer, narrowed by the host's features.
/// Its interactor refreshes it before every update; until then nothing is on offer.
class RegionParameterVisibility final : public PlaybackParameterVisibility<RegionParameterID> {
public:
    // The strategy must not be null, because `update()` dereferences it without a check. Whether
    // the region sits in a cell is fixed here for the object's lifetime.
    RegionParameterVisibility(
        std::shared_ptr<const ParameterVisibilityCalculationStrategy> visibilityCalculationStrategy,
        bool forRegionInCell)
        : visibilityCalculationStrategy_(std::move(visibilityCalculationStrategy)), forRegionInCell_(forRegionInCell) {}

    void update(MultiRegionManagerRegionType regionTypes, bool isQuentaAvailable, bool isSorvadEnabled) {
        isSorvadEnabled_ = isSorvadEnabled;
        setAvailable(visibilityCalculationStrategy_->visibileParameters(regionTypes), isQuentaAvailable);
    }

    bool isDelayVisible() const { return isAvailable(ID::delay); }
    // Does not consult the offered set, so the answer depends on the constructor argument alone
    // and is the same before the first `update()`.
    bool isPitchSourceVisible() const { return !forRegionInCell_; }
    bool isClipLengthVisible() const { return isAvailable(ID::clipLength); }
    bool isFadeInStyleVisible() const { return isAvailable(ID::fadeInStyle); }
    bool isFadeInTimeVisible() const { return isAvailable(ID::fadeInTime); }
    bool isFadeInCurveVisible() const { return isAvailable(ID::fadeInCurve); }
    bool isFadeOutStyleVisible() const { return isAvailable(ID::fadeOutStyle); }
    bool isFadeOutTypeVisible() const { return isAvailable(ID::fadeOutType); }
    bool isFadeOutTimeVisible() const { return isAvailable(ID::fadeOutTime); }
    bool isFadeOutCurveVisible() const { return isAvailable(ID::fadeOutCurve); }
    // The Sorvad flag makes the two flam rows exclusive: where a set offers both, flag off shows
    // `qFlam` and flag on shows `qAntiFlam`.
    bool isQFlamVisible() const { return isAvailable(ID::qFlam) && !isSorvadEnabled_; }
    bool isQAntiFlamVisible() const { return isAvailable(ID::qAntiFlam) && isSorvadEnabled_; }
    bool isLockVisible() const { return isAvailable(ID::lock); }
    bool isPositionVisible() const { return isAvailable(ID::position); }
    bool isLengthVisible() const { return isAvailable(ID::length); }

private:
    using ID = RegionParameterID;

    std::shared_ptr<const ParameterVisibilityCalculationStrategy> visibilityCalculationStrategy_;
    bool forRegionInCell_;
    bool isSorvadEnabled_ = false;
};

} // namespace zq
