#pragma once

#include "ZQApplication/Host/Cell/CellTypes.h"
#include "ZQApplication/Host/ClockTypes.h"

#include <string>

namespace zq {

/// The selected cells of the clip-launch grid, or the defaults for new clips, as the host presents them.
///
/// A getter answers for one of the cells, and `mixedStateForParamID` says whether the others differ. A setter writes
/// every cell. Keeping values in range is up to the host, which posts `VantriMultiClipManagerDidUpdateNotification`
/// after each change.
class VantriClipProperties {
public:
    virtual ~VantriClipProperties() = default;

    /// The name to show, or the text that renaming starts from.
    virtual std::string titleForEditing(bool isEditing) const = 0;
    virtual bool mixedStateForParamID(VantriClipParamID) const = 0;
    /// Greys the row. Reverse and speed are hidden instead.
    virtual bool disabledStateForParamID(VantriClipParamID) const = 0;

    virtual std::string clipName() const = 0;
    virtual void setClipName(const std::string&) = 0;
    virtual bool titleIsEditable() const = 0;
    virtual void setTitleIsEditable(bool) = 0;
    virtual TSeqColorIndex displayColorIndex() const = 0;
    virtual void setDisplayColorIndex(TSeqColorIndex) = 0;
    virtual TSeqColorIndex colorIndex() const = 0;
    virtual void setColorIndex(TSeqColorIndex) = 0;
    virtual JxCellCharacter cellCharacter() const = 0;
    virtual void setCellCharacter(JxCellCharacter) = 0;
    /// The kind of the cell that the getters answer for.
    virtual JxCellType cellType() const = 0;
    virtual void setCellType(JxCellType) = 0;
    virtual JxCellTypes cellTypes() const = 0;
    virtual void setCellTypes(const JxCellTypes&) = 0;
    virtual Int numClips() const = 0;
    virtual void setNumClips(Int) = 0;
    /// True while the object stands for the defaults of new clips rather than for selected cells.
    virtual bool editsDefaultClipSettings() const = 0;
    virtual void setEditsDefaultClipSettings(bool) = 0;
    virtual bool hasRegions() const = 0;
    virtual void setHasRegions(bool) = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool) = 0;
    virtual bool isTimeBased() const = 0;
    virtual void setIsTimeBased(bool) = 0;

    virtual bool muted() const = 0;
    virtual void setMuted(bool) = 0;
    virtual bool loops() const = 0;
    virtual void setLoops(bool) = 0;
    /// 1 stands for 30 dB of gain, or 99 steps of velocity.
    virtual float volumeOffset() const = 0;
    virtual void setVolumeOffset(float) = 0;
    virtual std::int32_t semitoneTransposition() const = 0;
    virtual void setSemitoneTransposition(std::int32_t) = 0;
    virtual std::int32_t fineTune() const = 0;
    virtual void setFineTune(std::int32_t) = 0;
    /// The dynamics.
    virtual std::uint8_t compress() const = 0;
    virtual void setCompress(std::uint8_t) = 0;
    virtual std::uint8_t gateLength() const = 0;
    virtual void setGateLength(std::uint8_t) = 0;
    virtual bool reversed() const = 0;
    virtual void setReversed(bool) = 0;
    virtual float speed() const = 0;
    virtual void setSpeed(float) = 0;
    virtual TQuentaFollow followsTempo() const = 0;
    virtual void setFollowsTempo(TQuentaFollow) = 0;
    virtual bool isQuentaAvailable() const = 0;
    virtual void setIsQuentaAvailable(bool) = 0;
    virtual bool isStretched() const = 0;
    virtual void setIsStretched(bool) = 0;
    /// Beats per minute times 10000.
    virtual std::int32_t originalTempo() const = 0;
    virtual void setOriginalTempo(std::int32_t) = 0;

    virtual JxClipPlayMode_t playMode() const = 0;
    virtual void setPlayMode(JxClipPlayMode_t) = 0;
    virtual JxClipQuantization_t quantization() const = 0;
    virtual void setQuantization(JxClipQuantization_t) = 0;
    virtual JxClipPlayQuantizationMode_t playQuantizationMode() const = 0;
    virtual void setPlayQuantizationMode(JxClipPlayQuantizationMode_t) = 0;
    virtual JxClipPlayFrom_t playFrom() const = 0;
    virtual void setPlayFrom(JxClipPlayFrom_t) = 0;
    /// Measured from the start of the clip, like the ends of the loop section.
    virtual WLength playFromOffset() const = 0;
    virtual void setPlayFromOffset(WLength) = 0;
    virtual WLength loopSectionStart() const = 0;
    virtual void setLoopSectionStart(WLength) = 0;
    virtual WLength loopSectionEnd() const = 0;
    virtual void setLoopSectionEnd(WLength) = 0;
    virtual WLength loopSectionLength() const = 0;
    virtual void setLoopSectionLength(WLength) = 0;
    virtual WLength playableLength() const = 0;
    virtual void setPlayableLength(WLength) = 0;
    virtual WLength clipLength() const = 0;
    virtual void setClipLength(WLength) = 0;

    virtual JxCellRecordingMode_t cellRecordingMode() const = 0;
    virtual void setCellRecordingMode(JxCellRecordingMode_t) = 0;
    virtual JxCellRecordingCycleMode_t cellRecordingCycleMode() const = 0;
    virtual void setCellRecordingCycleMode(JxCellRecordingCycleMode_t) = 0;
    virtual bool cellRecordingAutomaticLengthEnabled() const = 0;
    virtual void setCellRecordingAutomaticLengthEnabled(bool) = 0;
    virtual JxCellRecordingAutomaticLengthQuantization_t cellRecordingAutomaticLengthQuantization() const = 0;
    virtual void setCellRecordingAutomaticLengthQuantization(JxCellRecordingAutomaticLengthQuantization_t) = 0;
    virtual JxCellRecordingAutomaticLengthCombinedMode_t cellRecordingAutomaticLengthCombinedMode() const = 0;
    virtual void setCellRecordingAutomaticLengthCombinedMode(JxCellRecordingAutomaticLengthCombinedMode_t) = 0;

    virtual TGrooveID contentQuantization() const = 0;
    virtual void setContentQuantization(TGrooveID) = 0;
    virtual std::int32_t contentQuantizationQSwing() const = 0;
    virtual void setContentQuantizationQSwing(std::int32_t) = 0;
    virtual bool midiNoteQuantizationUsesSorvad() const = 0;
    virtual void setMidiNoteQuantizationUsesSorvad(bool) = 0;
    virtual std::int32_t midiNoteQuantizationQStrength() const = 0;
    virtual void setMidiNoteQuantizationQStrength(std::int32_t) = 0;
    virtual std::int32_t midiNoteQuantizationQVelocity() const = 0;
    virtual void setMidiNoteQuantizationQVelocity(std::int32_t) = 0;
    virtual std::int32_t midiNoteQuantizationQLength() const = 0;
    virtual void setMidiNoteQuantizationQLength(std::int32_t) = 0;
    virtual std::int32_t midiNoteQuantizationQFlam() const = 0;
    virtual void setMidiNoteQuantizationQFlam(std::int32_t) = 0;
    virtual std::int32_t midiNoteQuantizationQRange() const = 0;
    virtual void setMidiNoteQuantizationQRange(std::int32_t) = 0;

    virtual void moveLoopSectionToOffsetFromStart(WLength) = 0;
    virtual void moveLoopSectionToOffsetFromStartAndAdjustPlayFromOffsetIfAlreadySynced(WLength) = 0;
    virtual void setLoopSectionStartAndEnd(WLength start, WLength end) = 0;
    virtual void setLoopSectionStartAndSyncPlayFromOffsetIfAlreadySynced(WLength) = 0;
    virtual void setCellRecordingAndCorrespondingCycleMode(JxCellRecordingMode_t) = 0;
    virtual void rotateByLength(WSignedLength) = 0;
    virtual void slipByLength(WSignedLength) = 0;
};

} // namespace zq
