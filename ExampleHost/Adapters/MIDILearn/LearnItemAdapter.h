/*
 * Declares how one assignment appears as a list row, together with the identifier for its target.
 * The row holds no data of its own: it asks the assignment adapter and the surface each time, so
 * it stays current.
 */
#pragma once

#include "ExampleHost/Adapters/MIDILearn/AssignmentAdapter.h"
#include "ZQApplication/Host/ControlSurface/CSLearnRecentAssignments.h"

namespace zq::example {

/// What the library is handed for a target, and hands back when a row is selected.
struct TouchedTarget final : CSTouchedParamIdentifier {
    AssignmentTarget target;
    // Stays 0 for a command, which has no track.
    Int track = 0;
    AssignmentType type = AssignmentType::none;
    std::string name;

    AssignmentType assignmentType() const override { return type; }
    bool isEqual(const CSTouchedParamIdentifier& other) const override;
};

/// Shows one assignment as an entry of the panel's list.
class LearnItemAdapter final : public CSLearnItem {
public:
    // The surface is copied first and moved second. This relies on surface_ being declared before
    // assignment_; in the other order surface_ would copy an emptied pointer.
    LearnItemAdapter(std::shared_ptr<ControlSurface> surface, const Uuid& id)
        : surface_(surface), assignment_(std::make_shared<AssignmentAdapter>(std::move(surface), id)) {}

    Uuid Id() const override { return assignment_->stored().id; }
    TouchedParamID touchedParamIdentifier() const override;
    CSLearnOrvidControlLabel orvidControlLabel() const override;
    CSLearnDeviceControl deviceControl() const override;
    std::shared_ptr<CSAssignment> assignment() const override { return assignment_; }

    bool isEmpty() const override { return assignment_->stored().isEmpty(); }
    bool isLearning() const override { return surface_->assignments.isLearning(Id()); }
    LearningInput learningInput() const override;
    bool isComplete() const override { return !assignment_->isIncomplete(); }
    // Either cause is enough: a missing input port or a parameter that cannot be reached.
    bool isDisabled() const override { return !assignment_->isMIDIInputAvailable() || assignment_->isOutOfReach(); }
    // A parameter outside any plugin has an empty plugin name.
    bool isBoundToPlugin() const override { return !assignment_->parameterName2().empty(); }

private:
    std::shared_ptr<ControlSurface> surface_;
    std::shared_ptr<AssignmentAdapter> assignment_;
};

} // namespace zq::example
