/*
 * Stands in for the host's side of MIDI learn: the control surface, its list of recent items and
 * the touched parameters. Requests are recorded by name in calls, and most of those that change
 * something also notify the delegate before they return, so the caller is re-entered. Items, ports
 * and flags are open to the tests, which set them up first and read the records afterwards.
 */
#pragma once

#include "MIDILearn/Engine/FakeAssignment.h"
#include "ZQApplication/Host/ControlSurface/CSControlSurfaceFactory.h"

#include <optional>

namespace zq::test {

struct FakeTouchedParam : CSTouchedParamIdentifier {
    AssignmentType type = AssignmentType::track;

    AssignmentType assignmentType() const override { return type; }
    // Identity decides: two parameters are equal only if they are the same object, so each row's
    // parameter is distinct.
    bool isEqual(const CSTouchedParamIdentifier& other) const override { return this == &other; }
};

struct FakeLearnItem : CSLearnItem {
    Uuid id = Uuid::create();
    std::shared_ptr<FakeTouchedParam> parameter = std::make_shared<FakeTouchedParam>();
    CSLearnOrvidControlLabel label{"Focused Track", "", "Volume"};
    std::string control = "CC 74";
    // Also the source of isComplete and isDisabled below, so a test changes those by editing the
    // settings.
    std::shared_ptr<FakeAssignment> settings = std::make_shared<FakeAssignment>();
    bool empty = false;
    // Empty means that the item is not learning; learningInput then falls back to a default value.
    std::optional<LearningInput> learning;
    bool boundToPlugin = false;

    Uuid Id() const override { return id; }
    TouchedParamID touchedParamIdentifier() const override { return parameter; }
    CSLearnOrvidControlLabel orvidControlLabel() const override { return label; }
    CSLearnDeviceControl deviceControl() const override { return {control}; }
    std::shared_ptr<CSAssignment> assignment() const override { return settings; }
    bool isEmpty() const override { return empty; }
    bool isLearning() const override { return learning.has_value(); }
    LearningInput learningInput() const override { return learning.value_or(LearningInput()); }
    bool isComplete() const override { return !settings->isIncomplete(); }
    bool isDisabled() const override { return !settings->isMIDIInputAvailable(); }
    bool isBoundToPlugin() const override { return boundToPlugin; }
};

/// Notes each request and, like a real host, calls its delegate back from inside it.
struct FakeControlSurface : CSControlSurfaceController, CSLearnRecentAssignments, CSTouchedParamIdentifierListProvider {
    std::vector<std::shared_ptr<FakeLearnItem>> list;
    std::vector<MIDIPortInfo> ports;
    bool isOn = false;
    bool ignoresNotes = false;
    // Weak, so the fake does not keep the controller alive, and a test can check that it is gone.
    std::weak_ptr<CSControlSurfaceControllerDelegate> delegate;
    std::vector<std::string> calls;
    // Mutable because items() is const but still has to count its calls.
    mutable int listReads = 0;

    // The reference stays valid when the list grows, since the item has its own allocation. It
    // ends with the item's removal unless someone else shares it.
    FakeLearnItem& add() { return *list.emplace_back(std::make_shared<FakeLearnItem>()); }
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    // Records the call before notifying, so requests made from inside the callback come later in
    // the list. The locked pointer keeps the listener alive while it is being called.
    void note(const char* call) {
        calls.emplace_back(call);
        if (const auto listener = delegate.lock())
            listener->recentListDidChange();
    }
    void turn(bool on, const char* call) {
        // Set before the notification, so a listener that asks during the callback gets the new
        // state.
        isOn = on;
        note(call);
    }
    void removeLast(const char* call) {
        // The list must not be empty here. Which item was asked for makes no difference, and even
        // "deleteAll" removes just one.
        list.pop_back();
        note(call);
    }

    void startMIDILearn() override { turn(true, "start"); }
    void endMIDILearn() override { turn(false, "end"); }
    void insertEmptyLearningAssignment() override { turn(true, "insertEmpty"); }
    bool isMIDILearnOn() const override { return isOn; }
    void sendKeyCommandForLearning(HostCommandID) override {}
    void midiLearnPanelWasOpened(std::weak_ptr<CSControlSurfaceControllerDelegate> listener) override {
        // Stored first, so the new listener is the one told about "opened".
        delegate = listener;
        note("opened");
    }
    // Recorded without a callback, and the delegate stays registered.
    void midiLearnPanelWasClosed() override { calls.emplace_back("closed"); }
    void enableMidiLearnUpdate() override {}
    void disableMidiLearnUpdate() override {}
    void deleteAllAssignments() override { removeLast("deleteAll"); }
    void deleteAllProjectAssignments() override { removeLast("deleteProject"); }
    void deleteAllLearnedAssignments() override { removeLast("deleteLearned"); }
    bool prefIgnoreNoteEvents() const override { return ignoresNotes; }
    void setPrefIgnoreNoteEvents(bool ignores) override { ignoresNotes = ignores; }
    /// A preference that the host refuses to change.
    bool prefPreferFocusedTrack() const override { return false; }
    void setPrefPreferFocusedTrack(bool) override {}
    std::vector<MIDIPortInfo> MIDIInPorts() const override { return ports; }

    std::vector<std::shared_ptr<CSLearnItem>> items() const override {
        ++listReads;
        // Builds a new vector of base pointers, so a caller can go on using its copy while the
        // list changes.
        return {list.begin(), list.end()};
    }
    std::shared_ptr<CSAssignment> assignmentForId(const Uuid&) const override { return nullptr; }
    // Switches learning on but leaves the item as it is; a test that needs a learning item sets
    // that itself.
    void learnAssignmentOfRecentItemWithId(const Uuid&) override { turn(true, "learnItem"); }
    void select(LearningInput input, const Uuid&) override {
        calls.emplace_back(input == LearningInput::orvidControl ? "selectParameter" : "selectControl");
    }
    void deleteItemWithId(const Uuid&) override { removeLast("deleteItem"); }
    void clear() override { calls.emplace_back("clear"); }
    void restore() override { calls.emplace_back("restore"); }
    void save() override { calls.emplace_back("save"); }

    std::vector<TouchedParamID> touchedParamIdentifiersForAllAssignments() const override { return {}; }
};

} // namespace zq::test
