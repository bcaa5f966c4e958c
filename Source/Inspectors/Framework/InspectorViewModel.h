#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorIdentifier.h"
#include "ZQApplication/Inspectors/Framework/InspectorSection.h"

namespace zq {

class ParameterListViewModel;

/// What an inspector's view renders. Its own fields never change; the sections and parameters inside them do.
class InspectorViewModel : public Observable {
public:
    InspectorViewModel(InspectorIdentifier identifier, InspectorSections orderedSections,
                       std::shared_ptr<ParameterListViewModel> parameters, std::string identifierForAccessibility = {})
        : inspectorIdentifier(std::move(identifier)),
          parameterListViewModel(std::move(parameters)),
          sections(std::move(orderedSections)),
          accessibilityIdentifier(std::move(identifierForAccessibility)) {}

    /// Of the kind `unknown`, with no sections and no parameters; a new object each time.
    static std::shared_ptr<InspectorViewModel> nullObject();
    bool isNullObject() const;

    /// A new null section when there is none.
    std::shared_ptr<InspectorSection> section(InspectorSectionID id) const { return findSection(sections, id); }

    const InspectorIdentifier inspectorIdentifier;
    const std::shared_ptr<ParameterListViewModel> parameterListViewModel;
    /// The repository's own objects.
    const InspectorSections sections;
    const std::string accessibilityIdentifier;
};

} // namespace zq
