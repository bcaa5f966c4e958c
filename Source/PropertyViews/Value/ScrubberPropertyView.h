#pragma once

#include "ZQApplication/Controls/Scrubber.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"
#include "ZQApplication/PropertyViews/Value/ParameterEdits.h"

namespace zq {

/// A scrubber over a parameter. Drags and steppers send relative changes; a typed text is sent unparsed, for the
/// whole selection. It does not disable itself.
class PHScrubberView : public Scrubber {
public:
    /// `updateFromString`, if given, takes the typed text instead.
    PHScrubberView(const std::shared_ptr<ParameterViewModel>& parameter,
                   const std::shared_ptr<ParameterUpdateController>& controller, bool showUnit,
                   UpdateFromString updateFromString = {});

    std::string accessibleValue() const override;

protected:
    std::string unit() const override;
    void refresh() override;

private:
    std::shared_ptr<ParameterViewModel> parameter_;
    bool scrubsMidi_ = false;
};

struct ScrubberOptions {
    bool showUnit = true;
    /// An empty one leaves the label to be spoken.
    std::string accessibilityLabel{};
};

/// A label and a scrubber.
class ScrubberPropertyView : public PropertyRow {
public:
    ScrubberPropertyView(const std::string& label, const std::shared_ptr<ParameterViewModel>& parameter,
                         const std::shared_ptr<ParameterUpdateController>& controller,
                         const std::string& accessibilityIdentifier, const ScrubberOptions& options = {});

    QRect activationRect() const override { return controlRect(); }
};

} // namespace zq
