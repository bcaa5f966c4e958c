/*
 * Supplies fake inspectors, a fake provider and a fake selection for tests of inspector
 * hierarchies. A test describes a hierarchy as a list of tags, turns it into inspectors with
 * fakeInspectors() and turns the result back with tagsOf(), so whole hierarchies can be compared
 * at once. The controller and the provider record their calls, and both take an action that runs
 * once in the middle of a call, so that a test can re-enter the code that made it.
 */
#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorProvider.h"
#include "ZQApplication/Inspectors/Framework/InspectorStateProviders.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

namespace zq {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InspectorTag and not move into zq::test. Failures then name the tag.
inline void PrintTo(InspectorTag tag, std::ostream* stream) {
    *stream << caseName(tag);
}

} // namespace zq

namespace zq::test {

using Tags = std::vector<InspectorTag>;

/// Keeps the update state that the selector switches.
struct SwitchedController final : NullParameterUpdateController {
    void enableUpdates() override { isEnabled = true; }
    void disableUpdates() override { isEnabled = false; }
    void setNeedsUpdate() override { ++marks; }
    // Counts calls whether or not updates are enabled, so one that comes while switched off can be
    // seen.
    void update() override {
        ++updates;
        // The action is taken out before it runs. One that leads back into update() adds to the
        // count but does not run again.
        if (const auto action = std::exchange(onUpdate, nullptr))
            action();
    }

    bool isEnabled = true;
    int marks = 0;
    int updates = 0;
    std::function<void()> onUpdate;
};

// Casts a reference, so a controller of another type throws std::bad_cast instead of giving null.
inline SwitchedController& controllerOf(const Inspector& inspector) {
    return dynamic_cast<SwitchedController&>(*inspector.controller);
}

// Each call makes a new view model and controller. Two results with the same tag are therefore
// different inspectors, and a test can tell a kept one from a rebuilt one.
inline Inspector fakeInspector(InspectorTag tag) {
    const std::string name(caseName(tag));
    return {std::make_shared<InspectorViewModel>(InspectorIdentifier{tag, name, name}, InspectorSections(),
                                                 std::make_shared<ParameterListViewModel>()),
            std::make_shared<SwitchedController>()};
}

inline Inspectors fakeInspectors(const Tags& tags) {
    Inspectors inspectors;
    std::ranges::transform(tags, std::back_inserter(inspectors), fakeInspector);
    return inspectors;
}

// Keeps order and duplicates, so comparing tags compares the arrangement too.
inline Tags tagsOf(const Inspectors& inspectors) {
    Tags tags;
    std::ranges::transform(inspectors, std::back_inserter(tags), &Inspector::tag);
    return tags;
}

// One count answers both questions: at 0 the inspector is to be replaced and there are no items.
struct FakeSelection final : InspectorReplacementStateProvider, InspectorItemCountProvider {
    bool shouldReplaceInspector() const override { return count == 0; }
    Int itemCount() const override { return count; }

    Int count = 0;
};

/// Builds anew each time, and notes what it was asked for.
struct FakeProvider final : InspectorProvider {
    // The tag is noted before the action runs, so if the action causes another build, the outer
    // request still comes first in asked. The inspector is made last.
    Inspector build(InspectorTag tag) {
        asked.push_back(tag);
        if (const auto action = std::exchange(onBuild, nullptr))
            action();
        return fakeInspector(tag);
    }

    Inspector trackInspector() override { return build(InspectorTag::track); }
    Inspector regionInspector() override { return build(InspectorTag::region); }
    Inspector regionDefaultValuesInspector() override { return build(InspectorTag::regionDefaultValues); }
    Inspector takeFolderInspector() override { return build(InspectorTag::takeFolder); }
    Inspector takeInspector() override { return build(InspectorTag::take); }
    Inspector sceneInspector() override { return build(InspectorTag::scene); }
    Inspector cellInspector() override { return build(InspectorTag::cell); }
    Inspector cellDefaultValuesInspector() override { return build(InspectorTag::cellDefaultValues); }
    Inspector regionInCellInspector() override { return build(InspectorTag::regionInCell); }
    Inspector midiEventInspector() override { return build(InspectorTag::midiEvent); }
    Inspector automationEventInspector() override { return build(InspectorTag::automationEvent); }
    Inspector patternInspector() override { return build(InspectorTag::pattern); }
    Inspector rowInspector() override { return build(InspectorTag::row); }
    Inspector stepInspector() override { return build(InspectorTag::step); }
    Inspector globalTrackEventInspector() override { return build(InspectorTag::globalTrackEvent); }
    Inspector groupInspector() override { return build(InspectorTag::group); }
    Inspector chordInspector() override { return build(InspectorTag::chord); }
    Inspector chordGroupInspector() override { return build(InspectorTag::chordGroup); }
    Inspector chordGroupSingleChordInspector() override { return build(InspectorTag::chordGroupSingleChord); }

    // Grows over the life of the provider; nothing here clears it.
    Tags asked;
    std::function<void()> onBuild;
};

} // namespace zq::test
