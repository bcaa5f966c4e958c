/*
 * Builds a row from two scrubbers, one for each bound, and offers the same bounds as a note pair
 * on request. The low bound is the row's own parameter(), handed to PropertyRow, while the high
 * one is kept and observed here. Visibility and the identifiers' values therefore have to ask
 * both.
 */
#include "ZQApplication/PropertyViews/Range/LowHighValuePropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/PropertyViews/Range/LowHighNoteModel.h"
#include "ZQApplication/PropertyViews/Value/ScrubberPropertyView.h"

namespace zq {

// The options are moved into options_ before the scrubbers are made, and both scrubbers and the
// body read them from there. options_ must stay declared ahead of the two fields.
LowHighValuePropertyView::LowHighValuePropertyView(const std::string& label,
                                                   const std::shared_ptr<ParameterViewModel>& lowParameter,
                                                   const std::shared_ptr<ParameterViewModel>& highParameter,
                                                   const std::shared_ptr<ParameterUpdateController>& controller,
                                                   const std::string& leftAccessibilityIdentifier,
                                                   const std::string& rightAccessibilityIdentifier,
                                                   LowHighOptions options)
    : PropertyRow(label, lowParameter, ""),
      highParameter_(highParameter),
      controller_(controller),
      options_(std::move(options)),
      lowField_(new PHScrubberView(lowParameter, controller, false, options_.updateLowValueFromString)),
      highField_(new PHScrubberView(highParameter, controller, true, options_.updateHighValueFromString)) {
    observe(*highParameter_);
    // A bound's own unit wins over the one handed in; it is read once, as the row is made.
    if (!lowParameter->unit.label.empty())
        options_.lowUnit = lowParameter->unit.label;
    if (!highParameter->unit.label.empty())
        options_.highUnit = highParameter->unit.label;
    // The fallback applies to an absent label only; one given as an empty string is used as it is.
    accessibilityLabel(*lowField_, options_.leftAccessibilityLabel.value_or("Lower " + label));
    accessibilityLabel(*highField_, options_.rightAccessibilityLabel.value_or("Upper " + label));
    zqAccessibilityIdentifier(*lowField_, leftAccessibilityIdentifier);
    zqAccessibilityIdentifier(*highField_, rightAccessibilityIdentifier);
    setControl(hStack({lowField_, highField_}, {.spacing = 6}));
}

// The model is made on the first call and kept, so later callers share its selected field. The
// index -1 leaves no field selected, and picked notes then go to the low bound.
const std::shared_ptr<LowHighNoteModel>& LowHighValuePropertyView::lowHighNoteModel() {
    if (!lowHighNoteModel_)
        lowHighNoteModel_ = std::make_shared<LowHighNoteModel>(parameter(), highParameter_, controller_, -1);
    return lowHighNoteModel_;
}

bool LowHighValuePropertyView::isRowVisible() const {
    return parameter()->isVisible() && highParameter_->isVisible();
}

void LowHighValuePropertyView::refreshControl() {
    // The current text of each bound travels with its scrubber's identifier and is renewed at
    // every refresh.
    zqIdentifierAdditionalParameters(*lowField_, {{"value", parameter()->stringValue()}});
    zqIdentifierAdditionalParameters(*highField_, {{"value", highParameter_->stringValue()}});
}

} // namespace zq
