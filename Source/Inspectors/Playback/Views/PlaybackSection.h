#pragma once

#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"

namespace zq {

using Rows = std::vector<QWidget*>;

/// A section of a region or cell inspector. It lists all its rows; each hides itself while it does not apply.
class PlaybackSection : public CollapsibleSection {
protected:
    /// The title, and what a voice-control user says to open and to close the section.
    struct Texts {
        LocalizedKey title;
        LocalizedKey expand;
        LocalizedKey collapse;
    };
    static constexpr Texts generalTexts{LocalizedKey{"General", "Title of an inspector section"},
                                        LocalizedKey{"Expand General"}, LocalizedKey{"Collapse General"}};
    static constexpr Texts quantizeTexts{LocalizedKey{"Quantize"}, LocalizedKey{"Expand Quantize"},
                                         LocalizedKey{"Collapse Quantize"}};

    /// `content` is called when the section is first opened.
    PlaybackSection(const Texts& texts, std::shared_ptr<InspectorSection> sectionViewModel, ParameterRows rows,
                    std::function<Rows(const ParameterRows&)> content,
                    CollapsibleSectionType sectionType = CollapsibleSectionType::otherSection);
};

/// Whole semitones, at the same pace however fast the drag.
QWidget* transposeRow(const ParameterRows& row, RawParameterID id);
/// Its keypad can double and halve the tempo.
QWidget* originalTempoRow(const ParameterRows& row, RawParameterID id, bool scrubbingEnabled);

/// The rows of a Quantize section. Only regions have `qAntiFlam`.
template <class ID>
Rows quantizeRows(const std::string& quantizeIdentifier, const ParameterRows& row) {
    Rows rows{
        row.menu(ID::quantize, localized("Quantize"), quantizeIdentifier),
        row.value(ID::qSwing, localized("Q-Swing"), "qSwing"),
        row.value(ID::qStrength, localized("Q-Strength"), "qStrength"),
        row.value(ID::qRange, localized("Q-Range"), "qRange"),
        row.value(ID::qFlam, localized("Q-Flam"), "qFlam"),
    };
    if constexpr (requires { ID::qAntiFlam; })
        rows.push_back(row.value(ID::qAntiFlam, localized("Q-AntiFlam"), "qAntiFlam"));
    rows.push_back(row.value(ID::qVelocity, localized("Q-Velocity"), "qVelocity"));
    rows.push_back(row.value(ID::qLength, localized("Q-Length"), "qLength"));
    rows.push_back(row.menu(ID::qAlgorithm, localized("Q-Algorithm"), "qAlgorithm"));
    return rows;
}

} // namespace zq
