/*
 * Declares the editors that the provider chooses from, named after the MIDI behavior first and the
 * destination second. Each is built from an AssignmentRows, through which it reaches the
 * parameters; one also takes the provider. The choice is made before construction, so an editor
 * does not check whether it fits the assignment. The provider's editor template passes the row
 * alone to every toggle and trigger editor, so their constructors must keep accepting that.
 */
#pragma once

#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentRows.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnValueEditingViewProvider.h"

// One editor for each pair of how the control sends values and what kind of parameter it moves.

namespace zq {

// Knobs and faders

class ContinuousMidiBehavior_ContinuousOrvidDestinationView final : public AssignmentSections {
public:
    explicit ContinuousMidiBehavior_ContinuousOrvidDestinationView(const AssignmentRows& row);
};

// A single section and not a group of sections, since Invert is all there is to edit.
class ContinuousMidiBehavior_ToggleOrvidDestinationView final : public AssignmentSection {
public:
    explicit ContinuousMidiBehavior_ToggleOrvidDestinationView(const AssignmentRows& row);
};

class ContinuousMidiBehavior_TriggerOrvidDestinationView final : public AssignmentSections {
public:
    explicit ContinuousMidiBehavior_TriggerOrvidDestinationView(const AssignmentRows& row);
};

// Endless encoders

class RelativeMidiBehavior_ContinuousOrvidDestinationView final : public AssignmentSections {
public:
    // Combines the message format, the range and the resolution, as the size of a step matters
    // only for a continuous parameter.
    explicit RelativeMidiBehavior_ContinuousOrvidDestinationView(const AssignmentRows& row);
};

class RelativeMIDIBehavior_ToggleOrvidDestinationView final : public AssignmentSections {
public:
    explicit RelativeMIDIBehavior_ToggleOrvidDestinationView(const AssignmentRows& row);
};

class RelativeMIDIBehavior_TriggerOrvidDestinationView final : public AssignmentSections {
public:
    explicit RelativeMIDIBehavior_TriggerOrvidDestinationView(const AssignmentRows& row);
};

// Buttons whose message carries a value

class ContinuousToggleMidiBehavior_ContinuousOrvidDestinationView final : public AssignmentSections {
public:
    // Keeps the provider and asks it for the rows that suit the chosen behavior. The provider must
    // therefore be owned by a shared_ptr before this editor is made.
    ContinuousToggleMidiBehavior_ContinuousOrvidDestinationView(
        const AssignmentRows& row, std::shared_ptr<const MIDILearnValueEditingViewProvider> valueEditingViewProvider);
};

// Has the same content as the note editor for an on/off parameter; both are built from one shared
// list of sections.
class ContinuousToggleMidiBehavior_ToggleOrvidDestinationView final : public AssignmentSections {
public:
    explicit ContinuousToggleMidiBehavior_ToggleOrvidDestinationView(const AssignmentRows& row);
};

class ContinuousToggleMidiBehavior_TriggerOrvidDestinationView final : public AssignmentSections {
public:
    explicit ContinuousToggleMidiBehavior_TriggerOrvidDestinationView(const AssignmentRows& row);
};

// Notes

class ToggleMidiBehavior_ContinuousOrvidDestinationView final : public AssignmentSections {
public:
    explicit ToggleMidiBehavior_ContinuousOrvidDestinationView(const AssignmentRows& row);
};

class ToggleMidiBehavior_ToggleOrvidDestinationView final : public AssignmentSections {
public:
    explicit ToggleMidiBehavior_ToggleOrvidDestinationView(const AssignmentRows& row);
};

// Has the same sections as the continuous-toggle editor for a shortcut: the behavior menu and the
// repeat switch.
class ToggleMidiBehavior_TriggerOrvidDestinationView final : public AssignmentSections {
public:
    explicit ToggleMidiBehavior_TriggerOrvidDestinationView(const AssignmentRows& row);
};

// Messages without a value

class TriggerMidiBehavior_ContinuousOrvidDestinationView final : public AssignmentSections {
public:
    explicit TriggerMidiBehavior_ContinuousOrvidDestinationView(const AssignmentRows& row);
};

// Shows a value only while the behavior is to set one; toggling needs just the menu and its
// explanation.
class TriggerMidiBehavior_ToggleOrvidDestinationView final : public AssignmentSections {
public:
    explicit TriggerMidiBehavior_ToggleOrvidDestinationView(const AssignmentRows& row);
};

class TriggerMidiBehavior_TriggerOrvidDestinationView final : public AssignmentSections {
public:
    explicit TriggerMidiBehavior_TriggerOrvidDestinationView(const AssignmentRows& row);
};

} // namespace zq
