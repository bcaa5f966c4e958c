#pragma once

#include "ZQApplication/Controls/BoxSize.h"
#include "ZQApplication/Controls/EditConfig.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"
#include "ZQApplication/PropertyViews/Value/ParameterEdits.h"

namespace zq {

class LowHighNoteModel;

struct LowHighOptions {
    /// They take what is typed into a field, in place of its text request.
    UpdateFromString updateLowValueFromString{};
    UpdateFromString updateHighValueFromString{};
    /// Absent means "Lower" or "Upper" before the label.
    std::optional<std::string> leftAccessibilityLabel{};
    std::optional<std::string> rightAccessibilityLabel{};

    // The rest describes the range; the scrubbers look and behave the same whatever it says.
    std::optional<NumericEditType> editType = NumericEditType::decimal;
    BoxSize boxWidth = BoxSize::regularWithoutUnit;
    /// Used only where the bound itself has no unit text.
    std::string lowUnit{};
    std::string highUnit{};
    std::shared_ptr<DragGestureUpdateStrategy> dragStrategy{};
    EditConfig editConfig{.boundsType = NumericEditBounds::range};
};

/// A range as two scrubbers, of which only the upper shows a unit. The row is shown while both bounds are visible. It
/// neither disables itself nor keeps the bounds in order: that is the host's business.
class LowHighValuePropertyView : public PropertyRow {
public:
    LowHighValuePropertyView(const std::string& label, const std::shared_ptr<ParameterViewModel>& lowParameter,
                             const std::shared_ptr<ParameterViewModel>& highParameter,
                             const std::shared_ptr<ParameterUpdateController>& controller,
                             const std::string& leftAccessibilityIdentifier,
                             const std::string& rightAccessibilityIdentifier, LowHighOptions options = {});

    const LowHighOptions& options() const { return options_; }
    /// Edits the bounds as a pair of notes; no field is selected at first.
    const std::shared_ptr<LowHighNoteModel>& lowHighNoteModel();

protected:
    bool isRowVisible() const override;
    bool isRowEnabled() const override { return true; }
    void refreshControl() override;

private:
    std::shared_ptr<ParameterViewModel> highParameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
    LowHighOptions options_;
    QWidget* lowField_;
    QWidget* highField_;
    std::shared_ptr<LowHighNoteModel> lowHighNoteModel_;
};

} // namespace zq
