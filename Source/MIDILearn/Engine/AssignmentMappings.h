#pragma once

#include <memory>

namespace zq {

class CSAssignment;
class CSControlSurfaceController;
class DefaultParameterStore;

/// Gives `store` a mapper for each `MIDILearnAssignmentParameterID`. The controller supplies the menu of ports.
void addAssignmentMappers(DefaultParameterStore& store, const std::shared_ptr<CSAssignment>& assignment,
                          const std::shared_ptr<CSControlSurfaceController>& controlSurfaceController);

} // namespace zq
