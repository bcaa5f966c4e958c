#pragma once

#include "ZQApplication/Host/ControlSurface/CSLearnRecentAssignments.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class Label;
struct Notification;

/// Shows the raw settings of the assignment that was last selected or edited, for a host to place beside the panel.
/// It stays at its placeholders unless the panel was built with `sendDebugInfo`.
class MIDILearnDebugPanelAssignmentDetailsView final : public View<> {
public:
    explicit MIDILearnDebugPanelAssignmentDetailsView(std::shared_ptr<CSLearnRecentAssignments> assignmentsRepository);

private:
    void assignmentDidUpdate(const Notification& notification);

    std::shared_ptr<CSLearnRecentAssignments> assignmentsRepository_;
    std::vector<Label*> values_;
};

} // namespace zq
