/*
 * Presents a stored assignment through the library's interface without copying any of it. Getters
 * read from stored(), and setters change a field through write(), which hands the edit to the
 * assignment list; names, resolution and pinning take slightly different routes. An assignment
 * aims either at a command or at a parameter, and many answers depend on which. Parameter limits
 * are kept as positions and turned into text and back by the parameter itself.
 */
#pragma once

#include "ExampleHost/Document/MIDILearn/ControlSurface.h"
#include "ZQApplication/Host/ControlSurface/CSAssignment.h"

namespace zq::example {

/// Shows one assignment to the library. It goes by the id, so once that is deleted it reads empty and ignores writes.
class AssignmentAdapter final : public CSAssignment {
public:
    AssignmentAdapter(std::shared_ptr<ControlSurface> surface, Uuid id)
        : surface_(std::move(surface)), id_(std::move(id)) {}

    // Look it up again after an edit instead of holding on to the reference, since it refers to
    // whatever the list returned at the time of the call.
    const Assignment& stored() const;
    /// The parameter as it is now, or as another track has it when it is out of reach; null for a command.
    const MixerParameter* describedParameter() const;
    // A command has no parameter id and so is not out of reach, and neither is an assignment that
    // has no target yet.
    bool isOutOfReach() const { return stored().parameterID() && !reachedParameter(); }
    std::string pinnedTrackName() const;

    bool isIncomplete() const override { return !stored().isComplete(); }

    std::string parameterName() const override;
    std::string parameterName2() const override;
    std::string additionalInfo() const override;
    AssignClass assignmentClass() const override;
    AssignParameterKind parameterKind() const override;

    AssignTrackType trackType() const override;
    // The surface counts tracks from zero and the library shows them from one: index 0 becomes 1.
    Int resultingTrackNumber() const override { return surface_->track(stored()) + 1; }
    bool isPinnedToTrack() const override { return stored().pinnedTrack.has_value(); }
    // Pinning needs a parameter that can be reached now, because the pin goes to the track the
    // surface finds at that moment.
    bool canBePinnedToTrack() const override { return reachedParameter() != nullptr; }
    void setTrackTypeSelectedTrack() override { pin(std::nullopt); }
    // Fixes the track that the assignment resolves to now. From then on pinnedTrack has a value,
    // and isPinnedToTrack() tells by that alone, so a pin to track 0 counts as well.
    void setTrackTypePinnedToTrack() override { pin(surface_->track(stored())); }

    // Checks for a control first, because control() would otherwise supply a default one and its
    // name would show for an assignment that has none.
    std::string messageString() const override { return stored().control ? control().shortName() : ""; }
    std::string messageStringLong() const override { return stored().control ? control().longName() : ""; }
    std::string shortValueChange() const override { return messageString(); }
    std::string valueChange() const override { return stored().control ? control().bytes() : ""; }
    std::string touchRelease() const override { return {}; }
    std::string channelString() const override { return control().channelName(); }
    std::string fullInPortString() const override;
    std::string gameControllerButton() const override;
    std::uint16_t midiStatus() const override { return control().status(); }
    bool valueChangeHasLo7() const override { return control().hasValue(); }
    bool valueChangeHasHi7() const override { return control().has14Bits(); }
    bool isValidPort(TMidiPortIndex port) const override { return surface_->isPortAvailable(port); }
    // Asks about the stored port each time, so the answer follows devices that come and go.
    bool isMIDIInputAvailable() const override { return isValidPort(stored().port); }
    // Both conditions matter: a command has no value to send back, and a control known to be a
    // button is ruled out.
    bool isFeedbackPossible() const override { return stored().parameterID() && !control().isKnownToBeButton(); }
    std::string controlName() const override { return stored().controlName; }
    void setControlName(const std::string& name) override { surface_->assignments.nameControl(id_, name); }

    TMidiPortIndex MIDIInput() const override { return stored().port; }
    void setMIDIInput(TMidiPortIndex value) override { write(&Assignment::port, value); }
    AssignFeedbackType feedbackType() const override { return stored().feedbackType; }
    void setFeedbackType(AssignFeedbackType value) override { write(&Assignment::feedbackType, value); }
    AssignValueMode valueMode() const override { return stored().mode; }
    void setValueMode(AssignValueMode value) override { write(&Assignment::mode, value); }
    AssignValueFormat valueFormat() const override { return stored().format; }
    void setValueFormat(AssignValueFormat value) override { write(&Assignment::format, value); }
    std::uint8_t minMIDIValue() const override { return stored().minMIDIValue; }
    void setMinMIDIValue(std::uint8_t value) override { write(&Assignment::minMIDIValue, value); }
    std::uint8_t maxMIDIValue() const override { return stored().maxMIDIValue; }
    void setMaxMIDIValue(std::uint8_t value) override { write(&Assignment::maxMIDIValue, value); }
    float multiply() const override { return stored().multiply; }
    void setMultiply(float value) override { write(&Assignment::multiply, value); }
    bool multiplyToMax() const override { return stored().multiplyToMax; }
    void setMultiplyToMax(bool value) override { write(&Assignment::multiplyToMax, value); }
    bool useLocalResolution() const override { return stored().useLocalResolution; }
    // Switches between the two resolutions without touching either. The local value stays stored,
    // so switching it off and on again brings it back.
    void setUseLocalResolution(bool value) override { write(&Assignment::useLocalResolution, value); }
    bool hasKeyRepeat() const override { return stored().hasKeyRepeat; }
    void setHasKeyRepeat(bool value) override { write(&Assignment::hasKeyRepeat, value); }
    float paramMin() const override { return stored().paramMin; }
    void setParamMin(float value) override { write(&Assignment::paramMin, value); }
    float paramMax() const override { return stored().paramMax; }
    void setParamMax(float value) override { write(&Assignment::paramMax, value); }
    /// The global resolution, unless the assignment has its own.
    std::int16_t resolution() const override;
    void setResolution(std::int16_t steps) override;
    // This and the next two are fixed answers: the host stores nothing for them, and the class has
    // no setters for them.
    bool minMaxOnly() const override { return false; }
    std::uint8_t flipGroup() const override { return 0; }
    bool isExclusive() const override { return false; }

    // The stored limit is a position, and the parameter words it. Out of reach, the text is empty
    // although paramMin() still gives the number.
    std::string paramMinValueString() const override { return textAt(paramMin()); }
    void setParamMinValueString(const std::string& text) override { writeText(&Assignment::paramMin, text); }
    std::string paramMaxValueString() const override { return textAt(paramMax()); }
    void setParamMaxValueString(const std::string& text) override { writeText(&Assignment::paramMax, text); }
    std::string paramMinUnitString() const override;
    // Both limits belong to the same parameter and so share its unit.
    std::string paramMaxUnitString() const override { return paramMinUnitString(); }
    bool paramIsDiscrete() const override;
    void iterateDiscreteValues(const DiscreteValueReceiver& receiver) const override;

private:
    // Gives a default control when none is stored, so that callers can ask for channel, status or
    // bytes without a check. Test stored().control where the difference matters.
    DeviceControl control() const { return stored().control.value_or(DeviceControl()); }
    // Null while the parameter cannot be found on the track the assignment resolves to. Use it for
    // things that need the live parameter, and describedParameter() for names and kinds.
    const MixerParameter* reachedParameter() const { return surface_->parameter(stored()); }
    std::string textAt(float position) const;

    // T is deduced from both arguments, so the value's type must match the field's exactly; an int
    // for a float field does not compile. The lambda captures by reference and is meant to run
    // during edit(), not later.
    template <class T>
    void write(T Assignment::*field, T value) {
        surface_->assignments.edit(id_, [&](Assignment& assignment) { assignment.*field = value; });
    }
    // Takes a pointer to the limit to change, which lets the lower and upper limit share the
    // parsing.
    void writeText(float Assignment::*end, const std::string& text);
    void pin(std::optional<Int> track);

    // Shared ownership keeps the surface alive for as long as the library holds the adapter.
    std::shared_ptr<ControlSurface> surface_;
    Uuid id_;
};

} // namespace zq::example
