/*
 * Builds the parameter sets of each kind of cell as unions of smaller groups, so a parameter added
 * to a group reaches every set made from it.
 */
#include "ZQApplication/Inspectors/Cell/CellParameters.h"

namespace zq {
namespace {

using enum CellParameterID;
using Set = CellParameterSet;

// Also part of both default sets, so an addition here shows up in all six constants.
constexpr Set launching{loop, playMode, qStart, qLoopStart, playFrom, cellLength};
constexpr Set everyCell = launching | Set{name, color, mute, transpose, reverse, speed, start, loopStart, loopLength};
// Left out of pattern and Brevin cells, which therefore offer neither quantization nor recording.
constexpr Set recordable{recording, recordingLength, atRecordingEnd, quantize, qSwing};
constexpr Set notes{velocity, dynamics, gateTime};
constexpr Set noteQuantization{qAlgorithm, qStrength, qVelocity, qLength, qFlam, qRange};

} // namespace

const CellParameters AudioCellParameters{
    JxCellType::audio, everyCell | recordable | Set{gain, fineTune, ondraAndFollowTempo, followTempo, originalTempo}};
const CellParameters MidiCellParameters{JxCellType::midi, everyCell | recordable | notes | noteQuantization};
const CellParameters PatternCellParameters{JxCellType::pattern, everyCell | notes};
const CellParameters BrevinCellParameters{JxCellType::brevin, everyCell | notes};

const CellParameters AudioCellDefaultValuesParameters{JxCellType::audio, launching | recordable};
// Lists velocity and dynamics singly because `notes` would bring in the gate time as well.
const CellParameters MidiCellDefaultValuesParameters{JxCellType::midi, launching | recordable | noteQuantization |
                                                                           Set{velocity, transpose, dynamics}};

} // namespace zq
