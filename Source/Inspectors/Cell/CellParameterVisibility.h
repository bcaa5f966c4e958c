#pragma once

#include "Inspectors/Cell/CellParameterVisibilityCalculationStrategy.h"

#include <memory>

namespace zq {

/// Says which rows a cell inspector shows. Its interactor refreshes it before every update; until then it shows none.
class CellParameterVisibility {
public:
    explicit CellParameterVisibility(
        std::shared_ptr<const CellParameterVisibilityCalculationStrategy> visibilityCalculationStrategy)
        : visibilityCalculationStrategy_(std::move(visibilityCalculationStrategy)) {}

    void update(const JxCellTypes& cellTypes, bool isQuentaAvailable) {
        isQuentaAvailable_ = isQuentaAvailable;
        availableParameters_ = visibilityCalculationStrategy_->visibleParameters(cellTypes);
    }

    bool isNameVisible() const { return isAvailable(ID::name); }
    bool isColorVisible() const { return isAvailable(ID::color); }
    bool isMuteVisible() const { return isAvailable(ID::mute); }
    bool isLoopVisible() const { return isAvailable(ID::loop); }
    bool isGainVisible() const { return isAvailable(ID::gain); }
    bool isVelocityVisible() const { return isAvailable(ID::velocity); }
    bool isTransposeVisible() const { return isAvailable(ID::transpose); }
    bool isFineTuneVisible() const { return isAvailable(ID::fineTune); }
    bool isDynamicsVisible() const { return isAvailable(ID::dynamics); }
    bool isGateTimeVisible() const { return isAvailable(ID::gateTime); }
    bool isReverseVisible() const { return isAvailable(ID::reverse); }
    bool isSpeedVisible() const { return isAvailable(ID::speed); }
    bool isOndraAndFollowTempoVisible() const { return isAvailable(ID::ondraAndFollowTempo) && isQuentaAvailable_; }
    bool isFollowTempoVisible() const { return isAvailable(ID::followTempo) && !isQuentaAvailable_; }
    bool isOriginalTempoVisible() const { return isAvailable(ID::originalTempo); }
    bool isPlayModeVisible() const { return isAvailable(ID::playMode); }
    bool isQStartVisible() const { return isAvailable(ID::qStart); }
    bool isQLoopStartVisible() const { return isAvailable(ID::qLoopStart); }
    bool isPlayFromVisible() const { return isAvailable(ID::playFrom); }
    bool isStartVisible() const { return isAvailable(ID::start); }
    bool isLoopStartVisible() const { return isAvailable(ID::loopStart); }
    bool isLoopLengthVisible() const { return isAvailable(ID::loopLength); }
    bool isCellLengthVisible() const { return isAvailable(ID::cellLength); }
    bool isRecordingVisible() const { return isAvailable(ID::recording); }
    bool isRecordingLengthVisible() const { return isAvailable(ID::recordingLength); }
    bool isAtRecordingEndVisible() const { return isAvailable(ID::atRecordingEnd); }
    bool isQAlgorithmVisible() const { return isAvailable(ID::qAlgorithm); }
    bool isQuantizeVisible() const { return isAvailable(ID::quantize); }
    bool isQStrengthVisible() const { return isAvailable(ID::qStrength); }
    bool isQSwingVisible() const { return isAvailable(ID::qSwing); }
    bool isQVelocityVisible() const { return isAvailable(ID::qVelocity); }
    bool isQLengthVisible() const { return isAvailable(ID::qLength); }
    bool isQFlamVisible() const { return isAvailable(ID::qFlam); }
    bool isQRangeVisible() const { return isAvailable(ID::qRange); }

private:
    using ID = CellParameterID;

    bool isAvailable(ID id) const { return availableParameters_.contains(id); }

    std::shared_ptr<const CellParameterVisibilityCalculationStrategy> visibilityCalculationStrategy_;
    bool isQuentaAvailable_ = false;
    CellParameterSet availableParameters_;
};

} // namespace zq
