#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"

namespace zq {

class ParameterUpdateController;

/// A time signature as a numerator box, a slash and a denominator menu. The row is shown while both halves are
/// visible; each half is disabled on its own. Neither shows the mixed styling of a value box.
class TimeSignaturePropertyView : public PropertyRow {
public:
    TimeSignaturePropertyView(std::string label, const std::shared_ptr<ParameterViewModel>& numerator,
                              std::shared_ptr<ParameterViewModel> denominator,
                              const std::shared_ptr<ParameterUpdateController>& controller,
                              const std::string& accessibilityIdentifier,
                              const std::string& numeratorAccessibilityIdentifier,
                              const std::string& denominatorAccessibilityIdentifier);

protected:
    bool isRowVisible() const override;
    bool isRowEnabled() const override { return true; }

private:
    std::shared_ptr<ParameterViewModel> denominator_;
};

} // namespace zq
