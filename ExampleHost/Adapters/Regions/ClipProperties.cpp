/*
 * Lets a cell inspector read and edit a group of cells through two objects. ClipProperties answers
 * with the first cell's value, tells separately whether the cells differ in it, and hands over new
 * values; ClipRelativeProperties hands over steps instead. Both write through SelectedObjects with
 * a label and, for many numeric fields, a range from limits. Lengths and positions are stored in
 * ticks and converted at this border. The two factories at the end return the objects as their
 * interfaces.
 */
#include "ExampleHost/Adapters/Regions/ClipProperties.h"

#include "ExampleHost/Adapters/Regions/PlaybackLimits.h"
#include "ZQApplication/Host/Cell/VantriClipPropertiesNullObject.h"
#include "ZQApplication/Host/Cell/VantriClipRelativePropertiesNullObject.h"

namespace zq::example {
namespace {

using ID = VantriClipParamID;

// The kind's raw value is the index: 0 gives audio, 1 midi, 2 brevin and 3 pattern. The table must
// keep the order of the kinds' raw values, and a new kind needs an entry here, since the index is
// not checked. Regions have a table of their own, where pattern sits at 4.
JxCellType typeOf(const Cell& cell) {
    constexpr JxCellType inOrderOfKinds[]{JxCellType::audio, JxCellType::midi, JxCellType::brevin, JxCellType::pattern};
    return inOrderOfKinds[rawValue(cell.kind)];
}

// Presents the cells as if they were one. A new parameter needs a getter, a setter and a case in
// mixedStateForParamID() on the same field; without the case the inspector is told that the cells
// agree even where they differ.
class ClipProperties final : public VantriClipPropertiesNullObject {
public:
    explicit ClipProperties(SelectedObjects<Cell> cells) : cells_(std::move(cells)) {}

    /// Only the defaults lie on no track.
    bool editsDefaultClipSettings() const override { return first().trackID == 0; }
    Int numClips() const override { return std::ssize(cells_.all()); }
    // One cell without a tempo analysis is enough to make this false.
    bool isQuentaAvailable() const override { return cells_.every(&Cell::hasTempoAnalysis); }
    // Speaks for the first cell alone; cellTypes() covers the others.
    JxCellType cellType() const override { return typeOf(first()); }

    JxCellTypes cellTypes() const override {
        JxCellTypes types;
        for (const Cell* cell : cells_.all())
            types.insert(typeOf(*cell));
        return types;
    }

    // A count stands in for names that differ, but not during editing, when the user needs a real
    // name to start from. Cells named A, A and B give "3 Cells" at rest and A while being edited.
    // Cells that share a name show it in both states.
    std::string titleForEditing(bool isEditing) const override {
        return !isEditing && cells_.isMixed(&Cell::name) ? std::to_string(numClips()) + " Cells" : first().name;
    }

    // Each case must name the field that the parameter's getter reads, or one cell's value would
    // pass for that of all. The names do not always agree: gateTime goes with gateLength, and
    // atRecordingEnd with cellRecordingCycleMode().
    bool mixedStateForParamID(ID id) const override {
        switch (id) {
        case ID::loop:
            return cells_.isMixed(&Cell::looped);
        case ID::followTempo:
            return cells_.isMixed(&Cell::followsTempo);
        case ID::reverse:
            return cells_.isMixed(&Cell::reversed);
        case ID::playMode:
            return cells_.isMixed(&Cell::playMode);
        case ID::transpose:
            return cells_.isMixed(&Cell::transpose);
        case ID::qStart:
            // Read by quantization(); the case below belongs to playQuantizationMode().
            return cells_.isMixed(&Cell::startQuantization);
        case ID::qLoopStart:
            return cells_.isMixed(&Cell::loopStartQuantization);
        case ID::playFrom:
            return cells_.isMixed(&Cell::playFrom);
        case ID::start:
            // Read by playFromOffset(), while playFrom above is a choice from a list.
            return cells_.isMixed(&Cell::start);
        case ID::loopStart:
            return cells_.isMixed(&Cell::loopStart);
        case ID::loopLength:
            return cells_.isMixed(&Cell::loopLength);
        case ID::speed:
            return cells_.isMixed(&Cell::speed);
        case ID::cellLength:
            return cells_.isMixed(&Cell::length);
        case ID::volumeOffset:
            return cells_.isMixed(&Cell::volumeOffset);
        case ID::mute:
            return cells_.isMixed(&Cell::muted);
        case ID::quantize:
            // The groove is compared on its own, so cells can agree here and still be mixed in
            // swing or strength.
            return cells_.isMixed(&Cell::groove);
        case ID::qAlgorithm:
            return cells_.isMixed(&Cell::usesSorvad);
        case ID::qSwing:
            return cells_.isMixed(&Cell::qSwing);
        case ID::qVelocity:
            return cells_.isMixed(&Cell::qVelocity);
        case ID::qLength:
            return cells_.isMixed(&Cell::qLength);
        case ID::qFlam:
            return cells_.isMixed(&Cell::qFlam);
        case ID::qRange:
            return cells_.isMixed(&Cell::qRange);
        case ID::qStrength:
            return cells_.isMixed(&Cell::qStrength);
        case ID::fineTune:
            return cells_.isMixed(&Cell::fineTune);
        case ID::atRecordingEnd:
            return cells_.isMixed(&Cell::atRecordingEnd);
        case ID::recording:
            return cells_.isMixed(&Cell::recordingMode);
        case ID::recordingLength:
            return cells_.isMixed(&Cell::recordingLength);
        case ID::originalTempo:
            return cells_.isMixed(&Cell::originalTempo);
        case ID::dynamics:
            return cells_.isMixed(&Cell::dynamics);
        case ID::gateTime:
            return cells_.isMixed(&Cell::gateLength);
        case ID::name:
            return cells_.isMixed(&Cell::name);
        case ID::color:
            return cells_.isMixed(&Cell::color);
        }
        // An ID without a case counts as not mixed.
        return false;
    }

    // The two loop fields stay enabled while at least one cell loops: one looped cell out of three
    // is enough, none out of three disables them. Other parameters are never disabled. The ID is
    // tested first, so the cells are looked at for these two only.
    bool disabledStateForParamID(ID id) const override {
        return (id == ID::loopStart || id == ID::loopLength) && !cells_.any(&Cell::looped);
    }

    std::string clipName() const override { return first().name; }
    // The name goes through rename(), where the other setters use set().
    void setClipName(const std::string& value) override { cells_.rename("Rename", &Cell::name, value); }
    TSeqColorIndex displayColorIndex() const override { return first().color; }
    void setDisplayColorIndex(TSeqColorIndex value) override { cells_.set("Color", &Cell::color, value); }
    bool muted() const override { return first().muted; }
    void setMuted(bool value) override { cells_.set("Mute", &Cell::muted, value); }
    bool loops() const override { return first().looped; }
    void setLoops(bool value) override { cells_.set("Loop", &Cell::looped, value); }
    float volumeOffset() const override { return first().volumeOffset; }
    // The range, -1 to 1, travels with the value and is the same one that the relative setter
    // passes.
    void setVolumeOffset(float value) override {
        cells_.set("Level", &Cell::volumeOffset, value, limits::volumeOffset);
    }
    std::int32_t semitoneTransposition() const override { return first().transpose; }
    void setSemitoneTransposition(std::int32_t value) override {
        cells_.set("Transpose", &Cell::transpose, value, limits::transpose);
    }
    std::int32_t fineTune() const override { return first().fineTune; }
    void setFineTune(std::int32_t value) override { cells_.set("Fine Tune", &Cell::fineTune, value, limits::fineTune); }
    // This is a menu number and not a percentage: 0 stands for 100% and 2 for 25%.
    std::uint8_t compress() const override { return saturate<std::uint8_t>(first().dynamics); }
    void setCompress(std::uint8_t value) override { cells_.set("Dynamics", &Cell::dynamics, value); }
    // Also a menu number, but with its own order: 25% is 1 here.
    std::uint8_t gateLength() const override { return saturate<std::uint8_t>(first().gateLength); }
    void setGateLength(std::uint8_t value) override { cells_.set("Gate Time", &Cell::gateLength, value); }
    bool reversed() const override { return first().reversed; }
    void setReversed(bool value) override { cells_.set("Reverse", &Cell::reversed, value); }
    float speed() const override { return first().speed; }
    // A factor, with 1 for the original speed. The menu offers 0.25 to 4, and no range is passed.
    void setSpeed(float value) override { cells_.set("Speed", &Cell::speed, value); }
    TQuentaFollow followsTempo() const override { return saturate<TQuentaFollow>(first().followsTempo); }
    void setFollowsTempo(TQuentaFollow value) override { cells_.set("Follow Tempo", &Cell::followsTempo, value); }
    std::int32_t originalTempo() const override { return first().originalTempo; }
    // The value is passed on in the field's own unit, where the range runs from 50,000 to
    // 9,900,000.
    void setOriginalTempo(std::int32_t value) override {
        cells_.set("Original Tempo", &Cell::originalTempo, value, limits::originalTempo);
    }

    JxClipPlayMode_t playMode() const override { return first().playMode; }
    void setPlayMode(JxClipPlayMode_t value) override { cells_.set("Trigger Mode", &Cell::playMode, value); }
    // The number is a place in the list of ExampleClipTexts, so 2 reads as "4 Bars" and 0 as "Like
    // the Grid".
    JxClipQuantization_t quantization() const override {
        return saturate<JxClipQuantization_t>(first().startQuantization);
    }
    // Converted by saturate on the way in as well as on the way out.
    void setQuantization(JxClipQuantization_t value) override {
        cells_.set("Quantize Start", &Cell::startQuantization, saturate<int>(value));
    }
    // Concerns the start of the loop, not that of the cell. Its menu has 0 for "Off" and 1 for
    // "On".
    JxClipPlayQuantizationMode_t playQuantizationMode() const override {
        return saturate<JxClipPlayQuantizationMode_t>(first().loopStartQuantization);
    }
    void setPlayQuantizationMode(JxClipPlayQuantizationMode_t value) override {
        cells_.set("Quantize Loop Start", &Cell::loopStartQuantization, value);
    }
    JxClipPlayFrom_t playFrom() const override { return saturate<JxClipPlayFrom_t>(first().playFrom); }
    void setPlayFrom(JxClipPlayFrom_t value) override { cells_.set("Play From", &Cell::playFrom, value); }
    WLength playFromOffset() const override { return WLength::fromMIDITicks(first().start); }
    // The conversion comes first because the range, 0 to 998 bars, is given in ticks.
    void setPlayFromOffset(WLength value) override {
        cells_.set("Start", &Cell::start, value.toMIDITicks(), limits::position);
    }
    WLength loopSectionStart() const override { return WLength::fromMIDITicks(first().loopStart); }
    void setLoopSectionStart(WLength value) override {
        cells_.set("Loop Start", &Cell::loopStart, value.toMIDITicks(), limits::position);
    }
    WLength loopSectionLength() const override { return WLength::fromMIDITicks(first().loopLength); }
    // The range for lengths begins at 1 tick, which leaves out a loop of no length, while a loop
    // start may be 0.
    void setLoopSectionLength(WLength value) override {
        cells_.set("Loop Length", &Cell::loopLength, value.toMIDITicks(), limits::length);
    }
    WLength clipLength() const override { return WLength::fromMIDITicks(first().length); }
    void setClipLength(WLength value) override {
        cells_.set("Cell Length", &Cell::length, value.toMIDITicks(), limits::length);
    }

    // The three recording settings share one label, but each has a field of its own.
    JxCellRecordingMode_t cellRecordingMode() const override {
        return saturate<JxCellRecordingMode_t>(first().recordingMode);
    }
    void setCellRecordingMode(JxCellRecordingMode_t value) override {
        cells_.set("Recording", &Cell::recordingMode, value);
    }
    // A choice and not a length in ticks: 0 is "Cell Length", 1 "Whole Bars" and 2 "Whole Beats".
    JxCellRecordingAutomaticLengthCombinedMode_t cellRecordingAutomaticLengthCombinedMode() const override {
        return saturate<JxCellRecordingAutomaticLengthCombinedMode_t>(first().recordingLength);
    }
    void setCellRecordingAutomaticLengthCombinedMode(JxCellRecordingAutomaticLengthCombinedMode_t value) override {
        cells_.set("Recording", &Cell::recordingLength, value);
    }
    // Stored as what happens at the end of a recording: 0 for "Play", 1 for "Keep Recording".
    JxCellRecordingCycleMode_t cellRecordingCycleMode() const override {
        return saturate<JxCellRecordingCycleMode_t>(first().atRecordingEnd);
    }
    void setCellRecordingCycleMode(JxCellRecordingCycleMode_t value) override {
        cells_.set("Recording", &Cell::atRecordingEnd, value);
    }

    // The setters from here down share the label "Quantize", though each writes a single field.
    TGrooveID contentQuantization() const override { return saturate<TGrooveID>(first().groove); }
    void setContentQuantization(TGrooveID value) override { cells_.set("Quantize", &Cell::groove, value); }
    bool midiNoteQuantizationUsesSorvad() const override { return first().usesSorvad; }
    void setMidiNoteQuantizationUsesSorvad(bool value) override { cells_.set("Quantize", &Cell::usesSorvad, value); }
    std::int32_t contentQuantizationQSwing() const override { return first().qSwing; }
    // Swing runs from 1 to 99, so it has its own range in place of limits::percent.
    void setContentQuantizationQSwing(std::int32_t value) override {
        cells_.set("Quantize", &Cell::qSwing, value, limits::qSwing);
    }
    std::int32_t midiNoteQuantizationQStrength() const override { return first().qStrength; }
    void setMidiNoteQuantizationQStrength(std::int32_t value) override {
        cells_.set("Quantize", &Cell::qStrength, value, limits::percent);
    }
    std::int32_t midiNoteQuantizationQVelocity() const override { return first().qVelocity; }
    void setMidiNoteQuantizationQVelocity(std::int32_t value) override {
        cells_.set("Quantize", &Cell::qVelocity, value, limits::qAmount);
    }
    std::int32_t midiNoteQuantizationQLength() const override { return first().qLength; }
    void setMidiNoteQuantizationQLength(std::int32_t value) override {
        cells_.set("Quantize", &Cell::qLength, value, limits::qAmount);
    }
    std::int32_t midiNoteQuantizationQFlam() const override { return first().qFlam; }
    // Flam and range are plain integers here, so they need no conversion to ticks.
    void setMidiNoteQuantizationQFlam(std::int32_t value) override {
        cells_.set("Quantize", &Cell::qFlam, value, limits::qTicks);
    }
    std::int32_t midiNoteQuantizationQRange() const override { return first().qRange; }
    void setMidiNoteQuantizationQRange(std::int32_t value) override {
        cells_.set("Quantize", &Cell::qRange, value, limits::qTicks);
    }

private:
    // Getters that show a single value go through here, so that they all speak for the same cell.
    const Cell& first() const { return cells_.first(); }

    // The class stores no cell and no value itself; each method asks this member anew.
    SelectedObjects<Cell> cells_;
};

// Takes steps where ClipProperties takes values. A step goes to change() as it is. Adding it to
// the first cell's value here would give one common result to cells that differ. Labels match
// those of the absolute setters, and so do the ranges, except where the caller brings a lower
// bound.
class ClipRelativeProperties final : public VantriClipRelativePropertiesNullObject {
public:
    explicit ClipRelativeProperties(SelectedObjects<Cell> cells) : cells_(std::move(cells)) {}

    void setRelativeVolumeOffset(float step) override {
        cells_.change("Level", &Cell::volumeOffset, step, limits::volumeOffset);
    }
    void setRelativeSemitoneTransposition(std::int32_t step) override {
        cells_.change("Transpose", &Cell::transpose, step, limits::transpose);
    }
    void setRelativeFineTune(std::int32_t step) override {
        cells_.change("Fine Tune", &Cell::fineTune, step, limits::fineTune);
    }
    // The step is signed so that it can move the start back, though the range for the result
    // begins at 0.
    void setRelativePlayFromOffset(WSignedLength step) override {
        cells_.change("Start", &Cell::start, step.toMIDITicks(), limits::position);
    }
    void setRelativeLoopSectionStart(WSignedLength step) override {
        cells_.change("Loop Start", &Cell::loopStart, step.toMIDITicks(), limits::position);
    }
    void setRelativeLoopSectionLength(WSignedLength step) override {
        cells_.change("Loop Length", &Cell::loopLength, step.toMIDITicks(), limits::length);
    }
    // The caller's bound replaces the usual lowest length of 1 tick where it is higher.
    void setRelativeLoopSectionLength(WSignedLength step, WLength lowerBound) override {
        cells_.change("Loop Length", &Cell::loopLength, step.toMIDITicks(), lengthsFrom(lowerBound));
    }
    void setRelativeClipLength(WSignedLength step) override {
        cells_.change("Cell Length", &Cell::length, step.toMIDITicks(), limits::length);
    }
    void setRelativeClipLength(WSignedLength step, WLength lowerBound) override {
        cells_.change("Cell Length", &Cell::length, step.toMIDITicks(), lengthsFrom(lowerBound));
    }
    void setRelativeContentQuantizationQSwing(std::int32_t step) override {
        cells_.change("Quantize", &Cell::qSwing, step, limits::qSwing);
    }
    void setRelativeMidiNoteQuantizationQStrength(std::int32_t step) override {
        cells_.change("Quantize", &Cell::qStrength, step, limits::percent);
    }
    void setRelativeMidiNoteQuantizationQVelocity(std::int32_t step) override {
        cells_.change("Quantize", &Cell::qVelocity, step, limits::qAmount);
    }
    void setRelativeMidiNoteQuantizationQLength(std::int32_t step) override {
        cells_.change("Quantize", &Cell::qLength, step, limits::qAmount);
    }
    void setRelativeMidiNoteQuantizationQFlam(std::int32_t step) override {
        cells_.change("Quantize", &Cell::qFlam, step, limits::qTicks);
    }
    void setRelativeMidiNoteQuantizationQRange(std::int32_t step) override {
        cells_.change("Quantize", &Cell::qRange, step, limits::qTicks);
    }

private:
    // Raises the lower end of the usual range and leaves the upper end at 999 bars. A bound of 240
    // ticks gives 240 as the lowest length; a bound of 0 gives 1, because max() keeps the lowest
    // value of limits::length.
    static Limits<Ticks> lengthsFrom(WLength lowerBound) {
        return {std::max(lowerBound.toMIDITicks(), limits::length.lowest), limits::length.highest};
    }

    SelectedObjects<Cell> cells_;
};

} // namespace

// The class is local to this file, so callers depend on the interface alone.
std::shared_ptr<VantriClipProperties> makeClipProperties(SelectedObjects<Cell> cells) {
    return std::make_shared<ClipProperties>(std::move(cells));
}

// The object has a SelectedObjects of its own and does not need the ClipProperties made beside it.
std::shared_ptr<VantriClipRelativeProperties> makeClipRelativeProperties(SelectedObjects<Cell> cells) {
    return std::make_shared<ClipRelativeProperties>(std::move(cells));
}

} // namespace zq::example
