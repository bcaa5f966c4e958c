/*
 * Gives each question that the step sequencer may ask its host a harmless default answer: no
 * options, no text, no shared clock. A host overrides the methods it can answer and hands an
 * instance to `install`, after which callers reach it through `current()`. Several methods only
 * make sense together: the option lists with the texts that name their entries, the two channel
 * bounds with each other, and the velocity conversions with their inverse. The queries are const,
 * and those that depend on a pattern receive its configuration as an argument.
 */
#pragma once

#include "ZQApplication/Host/StepSequencer/StepSequencerTypes.h"
#include "ZQApplication/Host/ZQMidiEventRepresentation.h"
#include "ZQApplication/Platform/Number.h"
#include "ZQApplication/Platform/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace zq {

/// What the host's step sequencer knows regardless of any one pattern: the class operations of its
/// `ZQStepSequencerPropertyNode`, the cases of its enumerations, and its texts, which are shown as they come.
///
/// The host derives from it and installs one instance at start-up. The base class offers nothing and is the null form.
class ZQStepSequencerLibrary {
public:
    using Options = std::vector<Int>;
    using OptionGroups = std::vector<Options>;

    virtual ~ZQStepSequencerLibrary() = default;

    // The returned pointer shares ownership, so a caller that holds it keeps that library alive
    // even if another is installed meanwhile.
    static std::shared_ptr<const ZQStepSequencerLibrary> current();
    /// Makes `library` the current one until the subscription ends.
    static Subscription install(std::shared_ptr<const ZQStepSequencerLibrary> library);

    // Null means that there is no shared clock, so check before dereferencing. The pointer carries
    // no ownership.
    virtual const ZQStepSequencerClockConfig* sharedClockConfig() const { return nullptr; }

    // The outer position is the group number: in {{8, 16}, {12}}, 12 belongs to group 1, headed by
    // `stepSequencerPatternLengthSectionTitle(1)`.
    virtual OptionGroups advancedSequenceLengthOptions() const { return {}; }
    virtual OptionGroups playbackSpeedOptions(const ZQStepSequencerConfig&, const ZQStepSequencerClockConfig&) const {
        return {};
    }
    virtual Options advancedPlaybackModeOptions() const { return {}; }
    // With the maximum of 0 below, the default range is empty: 0 - 1 + 1 = 0 channels. Override
    // both bounds together, since a minimum of 0 alone would already yield the single channel 0.
    virtual Int inspectorMinMidiChannel() const { return 1; }
    virtual Int inspectorMaxMidiChannel() const { return 0; }

    // Forms a pair with `velocity`, which turns the event back into a number. The defaults do not
    // round-trip: 100 becomes an empty event and comes back as 0.
    virtual ZQMidiEventRepresentation inspectorVelocityData(std::int32_t /*velocity*/) const { return {}; }
    virtual std::int32_t velocity(ZQMidiEventRepresentation) const { return 0; }
    // Returns its input rather than 0, so that stepping without a host leaves the value alone: 100
    // stays 100.
    virtual std::int32_t incrementVelocity(std::int32_t velocity, ZQMidiEventRepresentationDiff) const {
        return velocity;
    }
    virtual std::vector<Number> clockPerStepOptions(const ZQStepSequencerConfig&,
                                                    const ZQStepSequencerClockConfig&) const {
        return {};
    }
    virtual ZQStepSequencerPlaybackSpeed playbackSpeedForClock(Int /*clock*/, const ZQStepSequencerClockConfig&) const {
        return {};
    }
    /// The lowest octave of its `ZQStepSequencerNoteNode`.
    virtual Int minOctave() const { return 0; }
    virtual ZQStepSequencerScale defaultScale() const { return {}; }

    // Each case listed here and in the next four lists is named by a text method below. Overriding
    // a list alone gives entries with empty texts.
    virtual std::vector<ZQStepSequencerSwingNodeTiming> allSwingNodeTimings() const { return {}; }
    virtual std::vector<ZQStepSequencerInterpolationType> allInterpolationTypes() const { return {}; }
    virtual std::vector<ZQStepSequencerStepCondition> allStepConditions() const { return {}; }
    virtual std::vector<ZQStepSequencerValueRandomizationMode> allValueRandomizationModes() const { return {}; }
    virtual std::vector<ZQStepSequencerPitchSource> allPitchSources() const { return {}; }

    virtual std::string textForSequenceLength(ZQStepSequencerLength) const { return {}; }
    virtual std::string textForPlaybackSpeed(ZQStepSequencerPlaybackSpeed, const ZQStepSequencerConfig&) const {
        return {};
    }
    virtual std::string textForPlaybackMode(ZQStepSequencerPlaybackMode) const { return {}; }
    /// The header of a group of `advancedSequenceLengthOptions()`, counted from 0.
    virtual std::string stepSequencerPatternLengthSectionTitle(Int /*group*/) const { return {}; }
    virtual std::string stepSequencerSwingTimingString(ZQStepSequencerSwingNodeTiming) const { return {}; }
    virtual std::string stepSequencerInterpolationString(ZQStepSequencerInterpolationType) const { return {}; }
    virtual std::string stepSequencerStepConditionString(ZQStepSequencerStepCondition) const { return {}; }
    virtual std::string stepSequencerValueRandomizationModeString(ZQStepSequencerValueRandomizationMode) const {
        return {};
    }
    virtual std::string stepSequencerPitchSourceString(ZQStepSequencerPitchSource) const { return {}; }
    // Shares its name with the label method below. A subclass that overrides just one of them
    // hides the other for calls made through the subclass type, though not through this base.
    virtual std::string stepSequencerEditModeString(ZQStepSequencerEditMode, Int /*context*/,
                                                    const ZQStepSequencerConfig&) const {
        return {};
    }
    virtual std::string stepSequencerRandomizationActionString(ZQStepSequencerRandomizationAction,
                                                               ZQStepSequencerEditMode,
                                                               const ZQStepSequencerConfig&) const {
        return {};
    }
    virtual std::string stepSequencerAbstractDegreeString(std::int32_t /*degree*/) const { return {}; }

    // The labels of controls.
    virtual std::string stepSequencerEditModeString() const { return {}; }
    virtual std::string stepSequencerPitchSourceString() const { return {}; }
    virtual std::string stepSequencerCompactPatternKeyString() const { return {}; }
    virtual std::string stepSequencerCompactPatternScaleString() const { return {}; }
};

} // namespace zq
