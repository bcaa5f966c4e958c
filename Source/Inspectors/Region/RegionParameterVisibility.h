#pragma once

#include "Inspectors/Region/ParameterVisibilityCalculationStrategy.h"

#include <memory>

namespace zq {

/// Says which rows a region inspector shows: those that the selected kinds offer, narrowed by the host's features.
/// Its interactor refreshes it before every update; until then nothing is on offer.
class RegionParameterVisibility {
public:
    RegionParameterVisibility(
        std::shared_ptr<const ParameterVisibilityCalculationStrategy> visibilityCalculationStrategy,
        bool forRegionInCell)
        : visibilityCalculationStrategy_(std::move(visibilityCalculationStrategy)), forRegionInCell_(forRegionInCell) {}

    void update(MultiRegionManagerRegionType regionTypes, bool isQuentaAvailable, bool isSorvadEnabled) {
        isQuentaAvailable_ = isQuentaAvailable;
        isSorvadEnabled_ = isSorvadEnabled;
        availableParameters_ = visibilityCalculationStrategy_->visibileParameters(regionTypes);
    }

    bool isNameVisible() const { return isAvailable(ID::name); }
    bool isColorVisible() const { return isAvailable(ID::color); }
    bool isMuteVisible() const { return isAvailable(ID::mute); }
    bool isLoopVisible() const { return isAvailable(ID::loop); }
    bool isTransposeVisible() const { return isAvailable(ID::transpose); }
    bool isGainVisible() const { return isAvailable(ID::gain); }
    bool isVelocityVisible() const { return isAvailable(ID::velocity); }
    bool isFineTuneVisible() const { return isAvailable(ID::fineTune); }
    bool isDelayVisible() const { return isAvailable(ID::delay); }
    bool isPitchSourceVisible() const { return !forRegionInCell_; }
    bool isReverseVisible() const { return isAvailable(ID::reverse); }
    bool isSpeedVisible() const { return isAvailable(ID::speed); }
    bool isOndraAndFollowTempoVisible() const { return isAvailable(ID::ondraAndFollowTempo) && isQuentaAvailable_; }
    bool isFollowTempoVisible() const { return isAvailable(ID::followTempo) && !isQuentaAvailable_; }
    bool isOriginalTempoVisible() const { return isAvailable(ID::originalTempo); }
    bool isDynamicsVisible() const { return isAvailable(ID::dynamics); }
    bool isGateTimeVisible() const { return isAvailable(ID::gateTime); }
    bool isClipLengthVisible() const { return isAvailable(ID::clipLength); }
    bool isFadeInStyleVisible() const { return isAvailable(ID::fadeInStyle); }
    bool isFadeInTimeVisible() const { return isAvailable(ID::fadeInTime); }
    bool isFadeInCurveVisible() const { return isAvailable(ID::fadeInCurve); }
    bool isFadeOutStyleVisible() const { return isAvailable(ID::fadeOutStyle); }
    bool isFadeOutTypeVisible() const { return isAvailable(ID::fadeOutType); }
    bool isFadeOutTimeVisible() const { return isAvailable(ID::fadeOutTime); }
    bool isFadeOutCurveVisible() const { return isAvailable(ID::fadeOutCurve); }
    bool isQAlgorithmVisible() const { return isAvailable(ID::qAlgorithm); }
    bool isQuantizeVisible() const { return isAvailable(ID::quantize); }
    bool isQStrengthVisible() const { return isAvailable(ID::qStrength); }
    bool isQSwingVisible() const { return isAvailable(ID::qSwing); }
    bool isQVelocityVisible() const { return isAvailable(ID::qVelocity); }
    bool isQLengthVisible() const { return isAvailable(ID::qLength); }
    bool isQFlamVisible() const { return isAvailable(ID::qFlam) && !isSorvadEnabled_; }
    bool isQAntiFlamVisible() const { return isAvailable(ID::qAntiFlam) && isSorvadEnabled_; }
    bool isQRangeVisible() const { return isAvailable(ID::qRange); }
    bool isLockVisible() const { return isAvailable(ID::lock); }
    bool isPositionVisible() const { return isAvailable(ID::position); }
    bool isLengthVisible() const { return isAvailable(ID::length); }

private:
    using ID = RegionParameterID;

    bool isAvailable(ID id) const { return availableParameters_.contains(id); }

    std::shared_ptr<const ParameterVisibilityCalculationStrategy> visibilityCalculationStrategy_;
    bool forRegionInCell_;
    bool isQuentaAvailable_ = false;
    bool isSorvadEnabled_ = false;
    RegionParameterSet availableParameters_;
};

} // namespace zq
