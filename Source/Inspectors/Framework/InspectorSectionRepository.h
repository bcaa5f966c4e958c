#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorIdentifier.h"
#include "ZQApplication/Inspectors/Framework/InspectorSection.h"

namespace zq {

/// The sections of every kind of inspector. Inspectors show its own section objects, so it always holds what the user
/// has opened and closed. The host stores `encode()`, and hands what `decode()` answers to the factory's `restore`.
class InspectorSectionRepository {
public:
    using Table = std::map<InspectorTag, InspectorSections>;

    /// Without a table it has the built-in one.
    explicit InspectorSectionRepository(std::optional<Table> inspectorSections = std::nullopt);

    /// Empty for a kind without an entry.
    InspectorSections sections(const InspectorIdentifier& inspector) const;
    /// A new null section when there is none.
    std::shared_ptr<InspectorSection> section(InspectorSectionID id, const InspectorIdentifier& ofInspector) const;

    /// Takes over the expanded state of the sections that both have, and nothing else.
    void copyInspectorSections(const InspectorSectionRepository& from);

    /// `{"inspectorSections": [kind, sections, kind, sections, ...]}`
    Json encode() const;
    /// Holds exactly what was stored. Throws `DecodingError` if any of it is unknown or incomplete.
    static InspectorSectionRepository decode(const Json& json);

private:
    Table inspectorSections_;
};

} // namespace zq
