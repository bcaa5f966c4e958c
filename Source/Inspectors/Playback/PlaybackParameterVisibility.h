#pragma once

#include "ZQApplication/Inspectors/Playback/ParameterSet.h"

namespace zq {

/// The rows that regions and cells both have, and how each decides whether it shows: while the selected kinds offer its
/// parameter, and for the two ways of following the tempo, by whether the host has Quenta. `RegionParameterVisibility`
/// and `CellParameterVisibility` add their own rows; until their `update` nothing is on offer.
template <class ID>
class PlaybackParameterVisibility {
public:
    bool isNameVisible() const { return isAvailable(ID::name); }
    bool isColorVisible() const { return isAvailable(ID::color); }
    bool isMuteVisible() const { return isAvailable(ID::mute); }
    bool isLoopVisible() const { return isAvailable(ID::loop); }
    bool isTransposeVisible() const { return isAvailable(ID::transpose); }
    bool isGainVisible() const { return isAvailable(ID::gain); }
    bool isVelocityVisible() const { return isAvailable(ID::velocity); }
    bool isFineTuneVisible() const { return isAvailable(ID::fineTune); }
    bool isReverseVisible() const { return isAvailable(ID::reverse); }
    bool isSpeedVisible() const { return isAvailable(ID::speed); }
    bool isOndraAndFollowTempoVisible() const { return isAvailable(ID::ondraAndFollowTempo) && isQuentaAvailable_; }
    bool isFollowTempoVisible() const { return isAvailable(ID::followTempo) && !isQuentaAvailable_; }
    bool isOriginalTempoVisible() const { return isAvailable(ID::originalTempo); }
    bool isDynamicsVisible() const { return isAvailable(ID::dynamics); }
    bool isGateTimeVisible() const { return isAvailable(ID::gateTime); }
    bool isQAlgorithmVisible() const { return isAvailable(ID::qAlgorithm); }
    bool isQuantizeVisible() const { return isAvailable(ID::quantize); }
    bool isQStrengthVisible() const { return isAvailable(ID::qStrength); }
    bool isQSwingVisible() const { return isAvailable(ID::qSwing); }
    bool isQVelocityVisible() const { return isAvailable(ID::qVelocity); }
    bool isQLengthVisible() const { return isAvailable(ID::qLength); }
    bool isQRangeVisible() const { return isAvailable(ID::qRange); }

protected:
    void setAvailable(ParameterSet<ID> availableParameters, bool isQuentaAvailable) {
        availableParameters_ = availableParameters;
        isQuentaAvailable_ = isQuentaAvailable;
    }

    bool isAvailable(ID id) const { return availableParameters_.contains(id); }

private:
    ParameterSet<ID> availableParameters_;
    bool isQuentaAvailable_ = false;
};

} // namespace zq
