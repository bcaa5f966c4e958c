/*
 * Keeps a multi-line editor and a view model in step, and sends the text to the host when an edit
 * session ends. text_ is the last text both sides agreed on: typing updates it before the view
 * model, and refresh() reloads the editor only when the view model differs from it. isTyped_ marks
 * typing that has not been sent, and isLoading_ marks changes made by refresh() itself.
 */
#include "ZQApplication/PropertyViews/Text/MultiLineTextPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/PropertyViews/Text/TextFieldStyle.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

namespace zq {

MultiLineTextPropertyView::MultiLineTextPropertyView(std::shared_ptr<ParameterViewModel> parameter,
                                                     std::shared_ptr<ParameterUpdateController> controller,
                                                     const std::string& accessibilityIdentifier,
                                                     const std::string& accessibilityLabel,
                                                     std::shared_ptr<FocusViewModel> focusViewModel)
    : parameter_(std::move(parameter)),
      controller_(std::move(controller)),
      focusViewModel_(std::move(focusViewModel)),
      edit_(
          *this, [this] { send(); },
          [this] {
              // This callback sends only when there is unsent typing; the one before it calls
              // send() regardless.
              if (isTyped_)
                  send();
          }) {
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(0, 6, 0, 6);
    document()->setDocumentMargin(7);
    applyControlStyle(*verticalScrollBar());
    setTabChangesFocus(true);
    zq::accessibilityLabel(*this, accessibilityLabel);
    zqAccessibilityIdentifier(*this, accessibilityIdentifier);
    observe(*parameter_);

    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Qt can emit textChanged for a change of formatting too, hence the comparison of texts.
        if (isLoading_ || toPlainText() == qString(text_))
            return;
        // text_ is set before the view model, so the refresh that follows finds no difference and
        // does not reload the editor, which would lose the cursor position.
        text_ = toPlainText().toStdString();
        isTyped_ = true;
        parameter_->setStringValue(text_);
    });
}

void MultiLineTextPropertyView::refresh() {
    applyTextFieldStyle(*this);
    setFixedHeight(scaled(130, *this));
    if (const std::string text = parameter_->stringValue(); text != text_) {
        // toPlainText() can differ from the text just loaded, for instance where that has "\r\n"
        // line ends. The flag keeps such a load from counting as typing.
        const auto loading = replaceScoped(isLoading_, true);
        text_ = text;
        isTyped_ = false;
        setPlainText(qString(text));
    }
    zqIdentifierAdditionalParameters(*this, {{"value", text_}});
    // spoken_ is updated even while the editor has focus; only the notification is held back.
    if (std::string spoken = spokenValue(); std::exchange(spoken_, spoken) != spoken && !hasFocus())
        accessibleValueDidChange(*this);
    setEnabled(parameter_->isEnabled());
}

std::string MultiLineTextPropertyView::spokenValue() const {
    return MixedValueView::accessibilityValue(*parameter_, text_, text_);
}

void MultiLineTextPropertyView::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (focusViewModel_ && focusViewModel_->isFocused()) {
        setFocus(Qt::OtherFocusReason);
        focusViewModel_->isFocused = false;
    }
}

void MultiLineTextPropertyView::focusInEvent(QFocusEvent* event) {
    View::focusInEvent(event);
    edit_.focusIn();
}

void MultiLineTextPropertyView::focusOutEvent(QFocusEvent* event) {
    View::focusOutEvent(event);
    edit_.focusOut(*event);
}

void MultiLineTextPropertyView::send() {
    // The mark is cleared whatever the comparison gives. Text that the view model has since
    // replaced no longer counts as typed.
    const bool isTyped = std::exchange(isTyped_, false) && text_ == parameter_->stringValue();
    // The placeholder of a mixed selection is nobody's text.
    if (parameter_->hasMixedValue() && !isTyped)
        return;
    // The local copy keeps the controller alive during the call, even if the call destroys this
    // editor.
    const auto controller = controller_;
    controller->setParameter(parameter_->changeRequest(parameter_->stringValue()));
}

void MultiLineTextPropertyView::paintEvent(QPaintEvent* event) {
    {
        // The inner scope ends this painter before the base class paints the text over the plate,
        // as a widget takes one active painter at a time.
        QPainter painter(viewport());
        paintTextFieldPlate(painter, viewport()->rect(), hasFocus());
    }
    View::paintEvent(event);
}

} // namespace zq
