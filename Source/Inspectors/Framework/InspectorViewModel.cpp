/*
 * Creates the empty view model that stands for no inspector and recognises it by its content.
 */
#include "ZQApplication/Inspectors/Framework/InspectorViewModel.h"

#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"

namespace zq {

std::shared_ptr<InspectorViewModel> InspectorViewModel::nullObject() {
    return std::make_shared<InspectorViewModel>(InspectorIdentifier::unknown(), InspectorSections(),
                                                std::make_shared<ParameterListViewModel>());
}

// Compares contents, not identity, so a view model built elsewhere with the unknown kind and two
// empty lists counts too. The parameter list must not be null once the first two tests pass.
bool InspectorViewModel::isNullObject() const {
    return inspectorIdentifier == InspectorIdentifier::unknown() && sections.empty() &&
           parameterListViewModel->parameters().empty();
}

} // namespace zq
