#pragma once

#include <cstdint>
#include <string>

namespace zq {

// The cases of these enumerations are the host's: `ZQStepSequencerLibrary` lists and names them.
enum class ZQStepSequencerLength : std::uint64_t {};
enum class ZQStepSequencerPlaybackSpeed : std::uint64_t {};
enum class ZQStepSequencerPlaybackMode : std::uint64_t {};
enum class ZQStepSequencerSwingNodeTiming : std::uint64_t {};
enum class ZQStepSequencerInterpolationType : std::uint64_t {};
enum class ZQStepSequencerStepCondition : std::uint64_t {};
enum class ZQStepSequencerValueRandomizationMode : std::uint64_t {};
enum class ZQStepSequencerPitchSource : std::uint64_t {};

/// What a row of the sequencer edits. The host's numbers run from 0 to 15.
using ZQStepSequencerEditMode = std::uint64_t;

/// Whether the targeted rows of a pattern are randomized, or one row.
enum class ZQStepSequencerRandomizationContext { pattern, row };
enum class ZQStepSequencerRandomizationAction { all, notes, automation, row };

/// The root of a key.
using JXKEYSCALE = std::int32_t;

struct ZQStepSequencerScale {
    std::string name{};
    /// Scales of type 3 head the menu, whatever their mode.
    std::int64_t scaleType = 0;
    /// 1 is major, 2 is minor, 0 and 3 are neither.
    std::int64_t scaleMode = 0;

    bool operator==(const ZQStepSequencerScale&) const = default;
};

/// The host's settings of one step sequencer. The library only hands them back to the host.
class ZQStepSequencerConfig {
public:
    virtual ~ZQStepSequencerConfig() = default;
};

/// The host's timing settings of the step sequencer, which the library likewise only hands back.
class ZQStepSequencerClockConfig {
public:
    virtual ~ZQStepSequencerClockConfig() = default;

    /// The one of `ZQStepSequencerLibrary::current()`; null when the host has none.
    static const ZQStepSequencerClockConfig* sharedInstance();
};

/// Knows which pitch sources the pattern being edited can follow.
class ZQStepSequencerPitchSourceProvider {
public:
    virtual ~ZQStepSequencerPitchSourceProvider() = default;

    virtual bool pitchSourceEnabled(ZQStepSequencerPitchSource source) const = 0;
};

} // namespace zq
