/*
 * Shows a parameter's text as the row's label and reports the same text as its accessible value.
 */
#include "ZQApplication/PropertyViews/Text/PlainTextPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

namespace zq {

PlainTextPropertyView::PlainTextPropertyView(const std::shared_ptr<ParameterViewModel>& parameter,
                                             const std::optional<std::string>& accessibilityIdentifier)
    : PropertyRow(parameter->stringValue(), parameter, {}) {
    optionalAccessibilityIdentifier(this, accessibilityIdentifier);
}

std::string PlainTextPropertyView::accessibleValue() const {
    return parameter()->stringValue();
}

void PlainTextPropertyView::refreshLabel() {
    // The text given to PropertyRow at construction is a first value; this replaces it with the
    // parameter's current one.
    setLabel(parameter()->stringValue());
}

} // namespace zq
