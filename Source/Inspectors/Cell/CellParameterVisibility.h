/*
 * Keeps the set of parameters on offer for the current selection and answers for each row whether
 * it belongs to that set. An update asks the strategy for the set and stores it through the base
 * class; the queries then only look it up.
 */
#pragma once

#include "ZQApplication/Inspectors/Cell/CellParameterVisibilityCalculationStrategy.h"
#include "ZQApplication/Inspectors/Playback/PlaybackParameterVisibility.h"

#include <memory>

namespace zq {

/// Says which rows a cell inspector shows. Its interactor refreshes it before every update; until then it shows none.
class CellParameterVisibility final : public PlaybackParameterVisibility<CellParameterID> {
public:
    explicit CellParameterVisibility(
        std::shared_ptr<const CellParameterVisibilityCalculationStrategy> visibilityCalculationStrategy)
        : visibilityCalculationStrategy_(std::move(visibilityCalculationStrategy)) {}

    // Quenta's availability is passed separately because it does not follow from the kinds of
    // cell.
    void update(const JxCellTypes& cellTypes, bool isQuentaAvailable) {
        setAvailable(visibilityCalculationStrategy_->visibleParameters(cellTypes), isQuentaAvailable);
    }

    // The mappings take the addresses of these queries as rules, so each must stay const, without
    // arguments and not overloaded.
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
    bool isQFlamVisible() const { return isAvailable(ID::qFlam); }

private:
    using ID = CellParameterID;

    // Must not be null, as update() calls it without a check. It decides whether cells or defaults
    // are described.
    std::shared_ptr<const CellParameterVisibilityCalculationStrategy> visibilityCalculationStrategy_;
};

} // namespace zq
