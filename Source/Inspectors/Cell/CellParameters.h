/*
 * Pairs each kind of cell with its parameters, once for existing cells and once for the defaults
 * of new clips.
 */
#pragma once

#include "ZQApplication/Host/Cell/CellTypes.h"
#include "ZQApplication/Inspectors/Cell/CellParameterID.h"
#include "ZQApplication/Inspectors/Playback/ParameterSet.h"

namespace zq {

using CellParameterSet = ParameterSet<CellParameterID>;

/// What one kind of cell offers.
struct CellParameters {
    JxCellType cellType{};
    CellParameterSet parameters{};
};

extern const CellParameters AudioCellParameters;
extern const CellParameters MidiCellParameters;
extern const CellParameters PatternCellParameters;
extern const CellParameters BrevinCellParameters;

// Only audio and MIDI have defaults; other kinds get an empty set from the strategy.
extern const CellParameters AudioCellDefaultValuesParameters;
extern const CellParameters MidiCellDefaultValuesParameters;

} // namespace zq
