/*
 * Builds a text row whose field shares its text model, so the row can report text not yet
 * committed.
 */
#include "ZQApplication/PropertyViews/Text/TextPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/PropertyViews/Text/WrappedTextPropertyView.h"

namespace zq {

TextPropertyView::TextPropertyView(const std::string& label, const std::shared_ptr<ParameterViewModel>& parameter,
                                   std::shared_ptr<ParameterUpdateController> controller,
                                   const std::string& accessibilityIdentifier, TextPropertyOptions options)
    : PropertyRow(label, parameter, accessibilityIdentifier),
      textViewModel_(options.textViewModel ? options.textViewModel : std::make_shared<TextPropertyViewModel>()) {
    // Overwrites any text a caller's model already held.
    textViewModel_->text = parameter->stringValue();
    observe(*textViewModel_);
    // The field needs a model, so it goes into the options before they are moved.
    options.textViewModel = textViewModel_;
    setControl(new WrappedTextPropertyView(label, parameter, std::move(controller), std::move(options)));
    setFocusProxy(control());
}

QLineEdit& TextPropertyView::field() const {
    // Holds because the constructor sets a WrappedTextPropertyView, a QLineEdit, as the control.
    return static_cast<QLineEdit&>(*control());
}

std::string TextPropertyView::accessibleValue() const {
    // While another window has the focus, an open edit still reports the spoken value.
    return field().hasFocus() ? textViewModel_->text()
                              : static_cast<const WrappedTextPropertyView&>(field()).spokenValue();
}

void TextPropertyView::refreshControl() {
    zqIdentifierAdditionalParameters(*this, {{"value", textViewModel_->text()}});
}

} // namespace zq
