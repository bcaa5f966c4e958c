#pragma once

#include "ZQApplication/Host/Cell/CellTypes.h"
#include "ZQApplication/Host/MenuItemEnumerator.h"

namespace zq {

/// The host's menus for the cell inspectors. One that is left out is empty.
struct CellInspectorMenuEnumerators {
    MenuSource<std::uint8_t> clipDynamics = fixedMenu<std::uint8_t>();
    MenuSource<std::uint8_t> clipGateTime = fixedMenu<std::uint8_t>();
    MenuSource<float> clipSpeed = fixedMenu<float>();
    MenuSource<TQuentaFollow> followTempo = fixedMenu<TQuentaFollow>();
    MenuSource<JxClipPlayQuantizationMode_t> playQuantizationMode = fixedMenu<JxClipPlayQuantizationMode_t>();
    MenuSource<JxCellRecordingMode_t> cellRecordingMode = fixedMenu<JxCellRecordingMode_t>();
    MenuSource<JxCellRecordingAutomaticLengthCombinedMode_t> cellRecordAutoLengthMode =
        fixedMenu<JxCellRecordingAutomaticLengthCombinedMode_t>();
    MenuSource<JxCellRecordingCycleMode_t> cellRecordCycle = fixedMenu<JxCellRecordingCycleMode_t>();
    /// Any value but 0 stands for the Sorvad algorithm.
    MenuSource<Int> qAlgorithm = fixedMenu<Int>();
    /// The values are `TGrooveID`s.
    MenuSource<Int> quantize = fixedMenu<Int>();
};

} // namespace zq
