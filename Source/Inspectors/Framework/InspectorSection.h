#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSectionID.h"
#include "ZQApplication/Platform/Json.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// What a `CollapsibleSection` knows of the section it shows.
class ParameterSection : public Observable {
public:
    /// The raw value of the section's identifier, by which a list scrolls to it.
    virtual Int rawID() const = 0;

    std::string accessibilityIdentifier;
    /// Follows the selection and is never stored.
    Published<bool> isVisible{this, true};
    /// The user's choice, which the host keeps from one run to the next.
    Published<bool> isExpanded{this, false};
};

/// One collapsible block of an inspector. The repository owns it and the inspectors of its kind share it.
class InspectorSection final : public ParameterSection {
public:
    InspectorSection(InspectorSectionID id, std::string name, std::string accessibilityIdentifier, bool isExpanded);

    /// What a lookup answers instead of failing; a new object each time.
    static std::shared_ptr<InspectorSection> nullObject();

    Json encode() const;
    /// Throws `DecodingError`.
    static std::shared_ptr<InspectorSection> decode(const Json& json);

    Int rawID() const override { return rawValue(id); }
    std::string debugDescription() const;
    bool operator==(const InspectorSection& other) const;

    InspectorSectionID id;
    std::string name;
};

using InspectorSections = std::vector<std::shared_ptr<InspectorSection>>;

/// The first of `sections` with this identifier, or else a new null section.
std::shared_ptr<InspectorSection> findSection(const InspectorSections& sections, InspectorSectionID id);

} // namespace zq
