#pragma once

#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentRows.h"

// The sections and rows that the value editors are put together from.

namespace zq {

/// The menu of what an incoming value does to the parameter.
class MIDILearnAssignmentValueOrvidBehaviorView : public AssignmentSection {
public:
    explicit MIDILearnAssignmentValueOrvidBehaviorView(const AssignmentRows& row, QWidget* footer = nullptr);
};

/// For settings that none of the editors can show.
class MIDILearnAssignmentValueCustomOrvidControlView final : public MIDILearnAssignmentValueOrvidBehaviorView {
public:
    explicit MIDILearnAssignmentValueCustomOrvidControlView(const AssignmentRows& row);
};

/// The one value that a button sets. Whether it is a menu or a box is settled when it is built.
class MIDILearnAssignmentSingleOrDiscreteValue final : public RowGroup {
public:
    MIDILearnAssignmentSingleOrDiscreteValue(const AssignmentRows& row, const std::string& accessibilityIdentifier);
};

/// The two values that a button switches between; likewise settled when it is built.
class MIDILearnAssignmentOnOffWithDiscreteValues final : public RowGroup {
public:
    explicit MIDILearnAssignmentOnOffWithDiscreteValues(const AssignmentRows& row);
};

class MIDILearnAssignmentValueRepeatUntilReleasedView final : public AssignmentSection {
public:
    explicit MIDILearnAssignmentValueRepeatUntilReleasedView(const AssignmentRows& row);
};

/// How an encoder writes its steps.
class MIDLearnAssignmentValueMidiFormatView final : public AssignmentSection {
public:
    explicit MIDLearnAssignmentValueMidiFormatView(const AssignmentRows& row);
};

/// How many steps of an encoder cross the range.
class MIDILearnAssignmentValueGlobalResolutionView final : public AssignmentSection {
public:
    explicit MIDILearnAssignmentValueGlobalResolutionView(const AssignmentRows& row);
};

/// The range and the step. A trigger has no release, so it cannot repeat.
class MIDILearnAssignmentValueToggleIncrementView final : public AssignmentSections {
public:
    MIDILearnAssignmentValueToggleIncrementView(const AssignmentRows& row, bool useTriggerInText);
};

class SetValueOnPressView final : public AssignmentSection {
public:
    explicit SetValueOnPressView(const AssignmentRows& row);
};

class SetValueOnReleaseView final : public AssignmentSection {
public:
    explicit SetValueOnReleaseView(const AssignmentRows& row);
};

class MomentaryToggleView final : public AssignmentSection {
public:
    explicit MomentaryToggleView(const AssignmentRows& row);
};

/// The on and off values of a button that moves a continuous parameter.
class MIDILearnAssignmentValueToggleDefaultView final : public AssignmentSection {
public:
    explicit MIDILearnAssignmentValueToggleDefaultView(const AssignmentRows& row);
};

class MIDILearnAssignmentValueToggleSetValueView final : public AssignmentSection {
public:
    explicit MIDILearnAssignmentValueToggleSetValueView(const AssignmentRows& row);
};

/// The MIDI value that a button sends.
class MIDILearnAssignmentToggleOnValueParameterView final : public AssignmentSection {
public:
    explicit MIDILearnAssignmentToggleOnValueParameterView(const AssignmentRows& row);
};

} // namespace zq
