/*
 * Holds the tables of inspector rows that each kind of region offers, built by uniting small
 * groups of parameters with `|`. Each table pairs a host region type with its set. The same type
 * can occur in several tables, such as audio for regions, defaults and takes, so the type alone
 * does not identify a table.
 */
#include "ZQApplication/Inspectors/Region/RegionParameters.h"

namespace zq {
namespace {

using enum RegionParameterID;
using Set = RegionParameterSet;
using Type = MultiRegionManagerRegionType;

// A parameter added here reaches the seven region and folder tables, but neither the defaults nor
// the take regions, which are put together without this group.
constexpr Set everyRegion{name, color, mute, loop, lock, position, length};
constexpr Set fades{fadeInStyle, fadeInTime, fadeInCurve, fadeOutStyle, fadeOutType, fadeOutTime, fadeOutCurve};
constexpr Set quantization{quantize, qStrength, qSwing, qRange};
constexpr Set noteQuantization = quantization | Set{qAlgorithm, qVelocity, qLength, qFlam, qAntiFlam};
constexpr Set audioContent =
    fades | quantization | Set{gain, transpose, fineTune, delay, ondraAndFollowTempo, originalTempo};
constexpr Set notes{velocity, transpose, delay, dynamics, gateTime};

} // namespace

// The groups united here do not overlap: 7 common, 17 audio content and 3 further parameters make
// 27.
const RegionParameters AudioRegionParameters{Type::audio,
                                             everyRegion | audioContent | Set{reverse, speed, followTempo}};
const RegionParameters AudioTakeFolderParameters{Type::audioTakeFolder,
                                                 everyRegion | Set{ondraAndFollowTempo, followTempo}};
const RegionParameters MidiRegionParameters{Type::midi, everyRegion | notes | noteQuantization | Set{clipLength}};
const RegionParameters MidiTakeFolderParameters{Type::midiTakeFolder, everyRegion};
const RegionParameters PatternRegionParameters{Type::pattern, everyRegion | notes};
const RegionParameters BrevinRegionParameters{Type::brevin, everyRegion | Set{delay}};
const RegionParameters CorvelRegionParameters{Type::corvel, everyRegion | Set{delay}};

// Defaults leave out what belongs to one particular region, such as name, color, position and
// length.
const RegionParameters AudioRegionDefaultParameters{Type::audio,
                                                    fades | Set{loop, ondraAndFollowTempo, quantize, qSwing}};
const RegionParameters MidiRegionDefaultParameters{
    Type::midi, noteQuantization | Set{loop, velocity, transpose, dynamics, clipLength}};

const RegionParameters AudioTakeRegionParameters{Type::audio, audioContent | Set{name}};
// Without `qAntiFlam`, a set like this shows no flam row at all while Sorvad is enabled, since
// `RegionParameterVisibility` then hides `qFlam` too.
const RegionParameters MidiTakeRegionParameters{Type::midi,
                                                notes | noteQuantization.without(qAntiFlam) | Set{name, clipLength}};

} // namespace zq
