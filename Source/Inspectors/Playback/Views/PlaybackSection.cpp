/*
 * Supplies the common base for region and cell sections and two of their shared rows. The
 * constructor turns the row builder into a callable that the collapsible section can run later;
 * the row functions set up value rows for a given parameter ID.
 */
#include "ZQApplication/Inspectors/Playback/Views/PlaybackSection.h"

#include "ZQApplication/PropertyViews/Modifiers.h"
#include "ZQApplication/PropertyViews/NumericInput/NumericInputControllerFactory.h"

namespace zq {

// The content function and its rows are moved into one callable without arguments, so the section
// owns both for as long as it may need to build its rows.
PlaybackSection::PlaybackSection(const Texts& texts, std::shared_ptr<InspectorSection> sectionViewModel,
                                 ParameterRows rows, std::function<Rows(const ParameterRows&)> content,
                                 CollapsibleSectionType sectionType)
    : CollapsibleSection(texts.title(), std::move(sectionViewModel), sectionType, texts.expand(), texts.collapse(),
                         std::bind_front(std::move(content), std::move(rows))) {
    inspectorSectionBackground(this);
}

QWidget* transposeRow(const ParameterRows& row, RawParameterID id) {
    return row.value(id, localized("Transpose"), "transpose",
                     {.dragStrategy = linearDrag(), .config = {.type = NumericEditType::integer}});
}

QWidget* originalTempoRow(const ParameterRows& row, RawParameterID id, bool scrubbingEnabled) {
    QWidget* tempo = row.value(id, localized("Original Tempo"), "originalTempo",
                               {.boxWidth = BoxSize::wide, .scrubbingEnabled = scrubbingEnabled});
    return numericInputControllerType(tempo, NumericInputControllerType::originalTempo);
}

} // namespace zq
