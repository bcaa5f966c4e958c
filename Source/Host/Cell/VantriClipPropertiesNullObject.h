/*
 * Provides a `VantriClipProperties` that works as plain storage: each setter writes one private
 * field and the matching getter reads it back. No field is derived from another, so values that
 * belong together in a real clip, such as the ends and length of the loop section, agree only if
 * the caller sets them all. The title and the mixed and disabled queries give fixed answers, and
 * the commands at the end of the public part leave the fields as they are. Setters post no
 * notification, so a derived class that needs observers to refresh has to post it.
 */
#pragma once

#include "ZQApplication/Host/Cell/VantriClipProperties.h"

namespace zq {

/// Stands in while the host has no clip to give. It keeps what is written to it, and ignores the commands.
/// A host can derive from it to override only the properties that it has.
class VantriClipPropertiesNullObject : public VantriClipProperties {
public:
    // These two counts are public and stand apart from `numClips_`: `setNumClips` does not change
    // them, and they do not change what `numClips` returns.
    std::uint64_t numberOfEmptyCells = 0;
    std::uint64_t numberOfNonEmptyCells = 0;

    // Gives the same text whether or not renaming is in progress, and does not follow
    // `setClipName`. A derived class that supports renaming has to override this as well as the
    // name accessors.
    std::string titleForEditing(bool) const override { return "Title for editing"; }
    // One stored value answers for everything, so there is never a second cell whose value could
    // differ.
    bool mixedStateForParamID(VantriClipParamID) const override { return false; }
    // No parameter is reported as disabled, whatever `cellType_` or `active_` hold.
    bool disabledStateForParamID(VantriClipParamID) const override { return false; }

    std::string clipName() const override { return clipName_; }
    void setClipName(const std::string& value) override { clipName_ = value; }
    // Only a stored flag: `setClipName` does not check it, and writes the name even while this is
    // false.
    bool titleIsEditable() const override { return titleIsEditable_; }
    void setTitleIsEditable(bool value) override { titleIsEditable_ = value; }
    // The displayed colour and the colour are separate fields. After `setColorIndex(4)` on a fresh
    // object, `displayColorIndex` still returns 0.
    TSeqColorIndex displayColorIndex() const override { return displayColorIndex_; }
    void setDisplayColorIndex(TSeqColorIndex value) override { displayColorIndex_ = value; }
    TSeqColorIndex colorIndex() const override { return colorIndex_; }
    void setColorIndex(TSeqColorIndex value) override { colorIndex_ = value; }
    JxCellCharacter cellCharacter() const override { return cellCharacter_; }
    void setCellCharacter(JxCellCharacter value) override { cellCharacter_ = value; }
    // The single kind and the set of kinds are not kept in step. After
    // `setCellType(JxCellType::midi)` on a fresh object, `cellTypes` is still empty, so a caller
    // that needs both to agree has to write both.
    JxCellType cellType() const override { return cellType_; }
    void setCellType(JxCellType value) override { cellType_ = value; }
    // Returns a copy, so changing the returned set does not affect the object. Use `setCellTypes`
    // to store a changed set.
    JxCellTypes cellTypes() const override { return cellTypes_; }
    void setCellTypes(const JxCellTypes& value) override { cellTypes_ = value; }
    // A bare number that is not counted from anything, so it can be set above 0 while `hasRegions`
    // and `active` stay false.
    Int numClips() const override { return numClips_; }
    void setNumClips(Int value) override { numClips_ = value; }
    bool editsDefaultClipSettings() const override { return editsDefaultClipSettings_; }
    void setEditsDefaultClipSettings(bool value) override { editsDefaultClipSettings_ = value; }
    bool hasRegions() const override { return hasRegions_; }
    void setHasRegions(bool value) override { hasRegions_ = value; }
    bool active() const override { return active_; }
    void setActive(bool value) override { active_ = value; }
    bool isTimeBased() const override { return isTimeBased_; }
    void setIsTimeBased(bool value) override { isTimeBased_ = value; }

    bool muted() const override { return muted_; }
    void setMuted(bool value) override { muted_ = value; }
    bool loops() const override { return loops_; }
    void setLoops(bool value) override { loops_ = value; }
    // Kept exactly as written, with no clamping. A stored 0.5 stands for 15 dB of gain by the
    // scale of the interface.
    float volumeOffset() const override { return volumeOffset_; }
    void setVolumeOffset(float value) override { volumeOffset_ = value; }
    std::int32_t semitoneTransposition() const override { return semitoneTransposition_; }
    void setSemitoneTransposition(std::int32_t value) override { semitoneTransposition_ = value; }
    std::int32_t fineTune() const override { return fineTune_; }
    void setFineTune(std::int32_t value) override { fineTune_ = value; }
    // The type limits this to 0 to 255, and `gateLength` likewise. An `Int` passed in is narrowed
    // before the setter sees it, so range checks belong before the call.
    std::uint8_t compress() const override { return compress_; }
    void setCompress(std::uint8_t value) override { compress_ = value; }
    std::uint8_t gateLength() const override { return gateLength_; }
    void setGateLength(std::uint8_t value) override { gateLength_ = value; }
    bool reversed() const override { return reversed_; }
    void setReversed(bool value) override { reversed_ = value; }
    float speed() const override { return speed_; }
    void setSpeed(float value) override { speed_ = value; }
    // Independent of `isQuentaAvailable`: a follow mode can be stored while availability is false,
    // and turning availability off does not reset it.
    TQuentaFollow followsTempo() const override { return followsTempo_; }
    void setFollowsTempo(TQuentaFollow value) override { followsTempo_ = value; }
    bool isQuentaAvailable() const override { return isQuentaAvailable_; }
    void setIsQuentaAvailable(bool value) override { isQuentaAvailable_ = value; }
    bool isStretched() const override { return isStretched_; }
    void setIsStretched(bool value) override { isStretched_ = value; }
    // Uses the scale of the interface, so 120 beats per minute is stored and returned as 1200000.
    std::int32_t originalTempo() const override { return originalTempo_; }
    void setOriginalTempo(std::int32_t value) override { originalTempo_ = value; }

    JxClipPlayMode_t playMode() const override { return playMode_; }
    void setPlayMode(JxClipPlayMode_t value) override { playMode_ = value; }
    JxClipQuantization_t quantization() const override { return quantization_; }
    void setQuantization(JxClipQuantization_t value) override { quantization_ = value; }
    JxClipPlayQuantizationMode_t playQuantizationMode() const override { return playQuantizationMode_; }
    void setPlayQuantizationMode(JxClipPlayQuantizationMode_t value) override { playQuantizationMode_ = value; }
    JxClipPlayFrom_t playFrom() const override { return playFrom_; }
    void setPlayFrom(JxClipPlayFrom_t value) override { playFrom_ = value; }
    // The offset is not tied to the loop section. Moving `loopSectionStart` leaves it where it
    // was, even if the two were equal before.
    WLength playFromOffset() const override { return playFromOffset_; }
    void setPlayFromOffset(WLength value) override { playFromOffset_ = value; }
    // Start, end and length are three separate values. Writing a new start and end does not update
    // `loopSectionLength`, and writing the length does not move the end. A derived class that
    // computes one of them from the others should override the setters along with the getter.
    WLength loopSectionStart() const override { return loopSectionStart_; }
    void setLoopSectionStart(WLength value) override { loopSectionStart_ = value; }
    WLength loopSectionEnd() const override { return loopSectionEnd_; }
    void setLoopSectionEnd(WLength value) override { loopSectionEnd_ = value; }
    WLength loopSectionLength() const override { return loopSectionLength_; }
    void setLoopSectionLength(WLength value) override { loopSectionLength_ = value; }
    // The playable length and the clip length are also stored separately, and neither is checked
    // against the loop section.
    WLength playableLength() const override { return playableLength_; }
    void setPlayableLength(WLength value) override { playableLength_ = value; }
    WLength clipLength() const override { return clipLength_; }
    void setClipLength(WLength value) override { clipLength_ = value; }

    // Writing the recording mode leaves the cycle mode alone. The command that is meant to change
    // both does nothing in this class, so each has to be set by itself.
    JxCellRecordingMode_t cellRecordingMode() const override { return cellRecordingMode_; }
    void setCellRecordingMode(JxCellRecordingMode_t value) override { cellRecordingMode_ = value; }
    JxCellRecordingCycleMode_t cellRecordingCycleMode() const override { return cellRecordingCycleMode_; }
    void setCellRecordingCycleMode(JxCellRecordingCycleMode_t value) override { cellRecordingCycleMode_ = value; }
    bool cellRecordingAutomaticLengthEnabled() const override { return cellRecordingAutomaticLengthEnabled_; }
    void setCellRecordingAutomaticLengthEnabled(bool value) override { cellRecordingAutomaticLengthEnabled_ = value; }
    // The quantization and the combined mode are kept while automatic length is off, so switching
    // the flag off and on again brings the earlier choices back.
    JxCellRecordingAutomaticLengthQuantization_t cellRecordingAutomaticLengthQuantization() const override {
        return cellRecordingAutomaticLengthQuantization_;
    }
    void setCellRecordingAutomaticLengthQuantization(JxCellRecordingAutomaticLengthQuantization_t value) override {
        cellRecordingAutomaticLengthQuantization_ = value;
    }
    JxCellRecordingAutomaticLengthCombinedMode_t cellRecordingAutomaticLengthCombinedMode() const override {
        return cellRecordingAutomaticLengthCombinedMode_;
    }
    void setCellRecordingAutomaticLengthCombinedMode(JxCellRecordingAutomaticLengthCombinedMode_t value) override {
        cellRecordingAutomaticLengthCombinedMode_ = value;
    }

    // Choosing another groove does not reset the swing or the note parameters below, which keep
    // their last values.
    TGrooveID contentQuantization() const override { return contentQuantization_; }
    void setContentQuantization(TGrooveID value) override { contentQuantization_ = value; }
    std::int32_t contentQuantizationQSwing() const override { return contentQuantizationQSwing_; }
    void setContentQuantizationQSwing(std::int32_t value) override { contentQuantizationQSwing_ = value; }
    bool midiNoteQuantizationUsesSorvad() const override { return midiNoteQuantizationUsesSorvad_; }
    void setMidiNoteQuantizationUsesSorvad(bool value) override { midiNoteQuantizationUsesSorvad_ = value; }
    // Signed and unchecked, like the other note parameters here: a negative number is returned
    // just as it was written.
    std::int32_t midiNoteQuantizationQStrength() const override { return midiNoteQuantizationQStrength_; }
    void setMidiNoteQuantizationQStrength(std::int32_t value) override { midiNoteQuantizationQStrength_ = value; }
    std::int32_t midiNoteQuantizationQVelocity() const override { return midiNoteQuantizationQVelocity_; }
    void setMidiNoteQuantizationQVelocity(std::int32_t value) override { midiNoteQuantizationQVelocity_ = value; }
    std::int32_t midiNoteQuantizationQLength() const override { return midiNoteQuantizationQLength_; }
    void setMidiNoteQuantizationQLength(std::int32_t value) override { midiNoteQuantizationQLength_ = value; }
    std::int32_t midiNoteQuantizationQFlam() const override { return midiNoteQuantizationQFlam_; }
    void setMidiNoteQuantizationQFlam(std::int32_t value) override { midiNoteQuantizationQFlam_ = value; }
    std::int32_t midiNoteQuantizationQRange() const override { return midiNoteQuantizationQRange_; }
    void setMidiNoteQuantizationQRange(std::int32_t value) override { midiNoteQuantizationQRange_ = value; }

    // From here to the end of the public part the commands have empty bodies. A getter called
    // after one of them returns the same value as before, so a derived class that overrides a
    // command must also make its effect visible through the getters.
    void moveLoopSectionToOffsetFromStart(WLength) override {}
    void moveLoopSectionToOffsetFromStartAndAdjustPlayFromOffsetIfAlreadySynced(WLength) override {}
    void setLoopSectionStartAndEnd(WLength, WLength) override {}
    void setLoopSectionStartAndSyncPlayFromOffsetIfAlreadySynced(WLength) override {}
    // Stores neither the recording mode nor the cycle mode, unlike the two plain setters.
    void setCellRecordingAndCorrespondingCycleMode(JxCellRecordingMode_t) override {}
    void rotateByLength(WSignedLength) override {}
    void slipByLength(WSignedLength) override {}

private:
    // The fields are private, so a derived class reaches them through the accessors of this class.
    // If it keeps a value of its own, it should override both the getter and the setter, or writes
    // will land here and never be read.
    std::string clipName_ = "No Clips today";
    bool titleIsEditable_ = false;
    TSeqColorIndex displayColorIndex_ = 0;
    TSeqColorIndex colorIndex_ = 0;
    JxCellCharacter cellCharacter_;
    // Starts as no kind, to match the empty set of kinds below.
    JxCellType cellType_ = JxCellType::none;
    JxCellTypes cellTypes_;
    Int numClips_ = 0;
    bool editsDefaultClipSettings_ = false;
    bool hasRegions_ = false;
    bool active_ = false;
    bool isTimeBased_ = false;

    bool muted_ = false;
    bool loops_ = false;
    float volumeOffset_ = 0;
    std::int32_t semitoneTransposition_ = 0;
    std::int32_t fineTune_ = 0;
    std::uint8_t compress_ = 0;
    std::uint8_t gateLength_ = 0;
    bool reversed_ = false;
    // Starts at 0 rather than 1, so code that divides by the speed has to allow for a fresh
    // object.
    float speed_ = 0;
    TQuentaFollow followsTempo_ = 0;
    // The only flag in this class that starts as true.
    bool isQuentaAvailable_ = true;
    bool isStretched_ = false;
    // On the scale of the interface this is 0.0005 beats per minute, not 5, so do not take it for
    // a usable tempo.
    std::int32_t originalTempo_ = 5;

    // Outside the 0 to 2 for which `ClipTexts` is asked, so a fresh object matches none of those
    // modes. The other modes below start at 0.
    JxClipPlayMode_t playMode_ = -1;
    JxClipQuantization_t quantization_ = 0;
    JxClipPlayQuantizationMode_t playQuantizationMode_ = 0;
    JxClipPlayFrom_t playFrom_ = 0;
    WLength playFromOffset_;
    WLength loopSectionStart_;
    WLength loopSectionEnd_;
    WLength loopSectionLength_;
    WLength playableLength_;
    WLength clipLength_;

    JxCellRecordingMode_t cellRecordingMode_ = 0;
    JxCellRecordingCycleMode_t cellRecordingCycleMode_ = 0;
    bool cellRecordingAutomaticLengthEnabled_ = false;
    JxCellRecordingAutomaticLengthQuantization_t cellRecordingAutomaticLengthQuantization_ = 0;
    JxCellRecordingAutomaticLengthCombinedMode_t cellRecordingAutomaticLengthCombinedMode_ = 0;

    TGrooveID contentQuantization_ = 0;
    std::int32_t contentQuantizationQSwing_ = 0;
    bool midiNoteQuantizationUsesSorvad_ = false;
    std::int32_t midiNoteQuantizationQStrength_ = 0;
    std::int32_t midiNoteQuantizationQVelocity_ = 0;
    std::int32_t midiNoteQuantizationQLength_ = 0;
    std::int32_t midiNoteQuantizationQFlam_ = 0;
    std::int32_t midiNoteQuantizationQRange_ = 0;
};

} // namespace zq
