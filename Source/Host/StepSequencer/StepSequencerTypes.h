#pragma once

#include <cstdint>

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
