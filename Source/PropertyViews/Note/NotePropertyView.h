#pragma once

#include "ZQApplication/Controls/NoteSelection.h"
#include "ZQApplication/PropertyViews/Value/BoxedRow.h"
#include "ZQApplication/PropertyViews/Value/DragAndTapOverlay.h"

namespace zq {

struct NoteOptions {
    Qt::Alignment valueAlignment = Qt::AlignRight;
    BoxSize boxWidth = BoxSize::regular;

    // Notes are picked, not typed, so the row has no use for these two.
    UpdateFromString updateAction{};
    std::function<QWidget*()> topLeftButton{};
};

/// A note in a value box: dragging steps it, and a click opens a chooser whose picks set its MIDI number.
class NotePropertyView : public BoxedRow {
public:
    NotePropertyView(std::string label, const std::shared_ptr<ParameterViewModel>& parameter,
                     const std::shared_ptr<ParameterUpdateController>& controller,
                     const std::string& accessibilityIdentifier, const NoteOptions& options = {});

    /// Each note that becomes its current one is sent to the parameter.
    NoteSelectionViewModel& noteModel() { return noteModel_; }

    std::vector<AccessibleAction> accessibleActions() override { return overlay_->accessibleActions(); }

protected:
    bool isActive() const override { return overlay_->isActive(); }
    void refreshControl() override;

private:
    NoteSelectionViewModel noteModel_;
    DragAndTapOverlay overlay_;
};

} // namespace zq
