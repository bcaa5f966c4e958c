#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSectionVisibilityStrategy.h"

namespace zq {

/// The sections for cells. Only audio and MIDI cells can be quantized and recorded; the defaults always show all four.
class CellInspectorSectionVisibilityStrategy final : public InspectorSectionVisibilityStrategy {
public:
    explicit CellInspectorSectionVisibilityStrategy(bool showsCellDefaultValues)
        : showsCellDefaultValues_(showsCellDefaultValues) {}

    std::vector<InspectorSectionID> visibleSections(const ParameterListViewModel& viewModel) const override;

private:
    bool showsCellDefaultValues_;
};

} // namespace zq
