#pragma once

#include "ZQApplication/Host/Track/TrackTypes.h"
#include "ZQApplication/Platform/Number.h"

#include <string>
#include <vector>

namespace zq {

/// One choice in the menu of a port or a channel.
struct ZQParameterMenuEntry {
    std::string title{};
    Number value{};
    std::string accessibilityIdentifier = title;
};

/// The steps of a stretch setting as texts: numbers without a unit, "inf", or words.
struct TrackParameterInfo {
    std::vector<std::string> values{};
};

/// The selected tracks, as the host presents them to the track inspector.
///
/// A getter answers for one of the tracks, and `mixedStateForParamID` says whether the others differ. A setter writes
/// every track; a `change...By` moves each from its own value. Keeping values in range is up to the host.
class ZQMultiTrackInspectorManagerInterface {
public:
    virtual ~ZQMultiTrackInspectorManagerInterface() = default;

    virtual TTrackInspectorTrackType type() const = 0;
    virtual bool mixedStateForParamID(TTrackParamID) const = 0;
    /// Asked only for the quantize reference and the recording mode, which it hides.
    virtual bool disabledStateForParamID(TTrackParamID) const = 0;
    virtual TrackParameterInfo infoForTrackParameter(TTrackParamID) const = 0;
    virtual std::vector<ZQParameterMenuEntry> menuEntriesForParamID(TTrackParamID) const = 0;

    virtual std::string name() const = 0;
    virtual void setName(const std::string&) = 0;
    virtual std::int32_t trackColor() const = 0;
    virtual void setTrackColor(std::int32_t) = 0;
    virtual Int iconID() const = 0;
    virtual void setIconID(Int) = 0;
    /// 0 to 2, or `undecidedDefaultRegionType`.
    virtual std::int32_t defaultRegionType() const = 0;
    virtual void setDefaultRegionType(std::int32_t) = 0;
    virtual std::int32_t freezeMode() const = 0;
    virtual void setFreezeMode(std::int32_t) = 0;
    virtual bool qReference() const = 0;
    virtual void setQReference(bool) = 0;

    virtual bool alternativeOndraControlOnOff() const = 0;
    virtual void setAlternativeOndraControlOnOff(bool) = 0;
    virtual TStretchTrackMode alternativeOndraControlMode() const = 0;
    virtual void setAlternativeOndraControlMode(TStretchTrackMode) = 0;
    /// Whether the host chose `alternativeOndraControlMode()` rather than the user.
    virtual bool alternativeOndraControlIsAutomatic() const = 0;
    /// The algorithm whose settings are offered.
    virtual TStretchTrackMode ondraMode() const = 0;
    virtual bool percussive() const = 0;
    virtual void setPercussive(bool) = 0;
    virtual bool ondraSlicingFillGaps() const = 0;
    virtual void setOndraSlicingFillGaps(bool) = 0;
    virtual bool ondraPolyphonicComplex() const = 0;
    virtual void setOndraPolyphonicComplex(bool) = 0;

    // Each of these is a position in the list that `infoForTrackParameter` gives for it.
    virtual std::int32_t ondraPitchFormantTrack() const = 0;
    virtual void setOndraPitchFormantTrack(std::int32_t) = 0;
    virtual std::int32_t ondraPitchFormantShift() const = 0;
    virtual void setOndraPitchFormantShift(std::int32_t) = 0;
    virtual std::int32_t ondraPitchFormantProcessing() const = 0;
    virtual void setOndraPitchFormantProcessing(std::int32_t) = 0;
    virtual std::int32_t ondraSlicingDecay() const = 0;
    virtual void setOndraSlicingDecay(std::int32_t) = 0;
    virtual std::int32_t ondraSlicingLength() const = 0;
    virtual void setOndraSlicingLength(std::int32_t) = 0;
    virtual std::int32_t ondraRhytmicLoopLength() const = 0;
    virtual void setOndraRhytmicLoopLength(std::int32_t) = 0;
    virtual std::int32_t ondraRhytmicDecay() const = 0;
    virtual void setOndraRhytmicDecay(std::int32_t) = 0;
    virtual std::int32_t ondraRhytmicLoopOffset() const = 0;
    virtual void setOndraRhytmicLoopOffset(std::int32_t) = 0;
    virtual std::int32_t ondraHarluneGrainSize() const = 0;
    virtual void setOndraHarluneGrainSize(std::int32_t) = 0;
    virtual std::int32_t ondraHarluneCrossfade() const = 0;
    virtual void setOndraHarluneCrossfade(std::int32_t) = 0;

    // Each of these is the value of one of the entries that `menuEntriesForParamID` gives for it.
    virtual std::int32_t MIDIInPort() const = 0;
    virtual void setMIDIInPort(std::int32_t) = 0;
    virtual std::int32_t MIDIInChannel() const = 0;
    virtual void setMIDIInChannel(std::int32_t) = 0;
    virtual std::int32_t MIDIOutChannel() const = 0;
    virtual void setMIDIOutChannel(std::int32_t) = 0;
    virtual std::int32_t externalMIDIOutPort() const = 0;
    virtual void setExternalMIDIOutPort(std::int32_t) = 0;
    virtual std::int32_t externalMIDIOutChannel() const = 0;
    virtual void setExternalMIDIOutChannel(std::int32_t) = 0;

    virtual MidiToHostConnection MIDIToHost() const = 0;
    virtual void setMIDIToHost(MidiToHostConnection) = 0;
    virtual MidiToHostRecordingMode midiToHostRecordingMode() const = 0;
    virtual void setMidiToHostRecordingMode(MidiToHostRecordingMode) = 0;

    virtual ZQTrackDelayMode delayMode() const = 0;
    virtual void setDelayMode(ZQTrackDelayMode) = 0;
    virtual std::int32_t delayTicks() const = 0;
    virtual void setDelayTicks(std::int32_t) = 0;
    virtual void changeDelayTicksBy(std::int32_t) = 0;
    /// In tenths of a millisecond.
    virtual std::int32_t delayMS() const = 0;
    virtual void setDelayMS(std::int32_t) = 0;
    virtual void changeDelayMSBy(std::int32_t) = 0;

    virtual std::int32_t transpose() const = 0;
    virtual void setTranspose(std::int32_t) = 0;
    virtual void changeTransposeBy(std::int32_t) = 0;
    virtual std::int32_t velocityOffset() const = 0;
    virtual void setVelocityOffset(std::int32_t) = 0;
    virtual void changeVelocityOffsetBy(std::int32_t) = 0;
    virtual std::int32_t keyLimitLow() const = 0;
    virtual void setKeyLimitLow(std::int32_t) = 0;
    virtual void changeKeyLimitLowBy(std::int32_t) = 0;
    virtual std::int32_t keyLimitHigh() const = 0;
    virtual void setKeyLimitHigh(std::int32_t) = 0;
    virtual void changeKeyLimitHighBy(std::int32_t) = 0;
    virtual std::int32_t velLimitLow() const = 0;
    virtual void setVelLimitLow(std::int32_t) = 0;
    virtual void changeVelLimitLowBy(std::int32_t) = 0;
    virtual std::int32_t velLimitHigh() const = 0;
    virtual void setVelLimitHigh(std::int32_t) = 0;
    virtual void changeVelLimitHighBy(std::int32_t) = 0;
    virtual bool noTranspose() const = 0;
    virtual void setNoTranspose(bool) = 0;
    virtual bool noReset() const = 0;
    virtual void setNoReset(bool) = 0;
};

} // namespace zq
