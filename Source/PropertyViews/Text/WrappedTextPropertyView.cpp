#include "ZQApplication/PropertyViews/Text/WrappedTextPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/PropertyViews/Text/TextFieldStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

namespace zq {

namespace {

bool isReturn(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

KeyPressResult DefaultTextPropertyKeyPressHandler::handleKeyPress(const QKeyEvent& keyPress, const std::string&,
                                                                  const std::string&,
                                                                  const std::function<void()>& commit) {
    if (!isReturn(keyPress))
        return KeyPressResult::ignored;
    commit();
    return KeyPressResult::handled;
}

WrappedTextPropertyView::WrappedTextPropertyView(const std::string& label,
                                                 std::shared_ptr<ParameterViewModel> parameter,
                                                 std::shared_ptr<ParameterUpdateController> controller,
                                                 TextPropertyOptions options)
    : parameter_(std::move(parameter)),
      controller_(std::move(controller)),
      options_(std::move(options)),
      parameterText_(parameter_->stringValue()),
      edit_(
          *this, [this] { endEditing(); },
          [this] {
              if (!ignoreUpdate_)
                  commitText();
          }) {
    if (!options_.keyPressHandler)
        options_.keyPressHandler = std::make_shared<DefaultTextPropertyKeyPressHandler>();
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(4, 0, 4, 0);
    setAttribute(Qt::WA_Hover);
    setPlaceholderText(qString(options_.placeholder.value_or(label)));
    accessibilityLabel(*this, label);

    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { options_.textViewModel->text = text.toStdString(); });
    // Only a key that changes the text takes Escape back: moving the caret, or a key that does nothing here, does not.
    connect(this, &QLineEdit::textEdited, this, [this] {
        ignoreUpdate_ = false;
        if (isEditing_)
            typing_.hold();
    });
    observe(*parameter_);
    observe(*options_.textViewModel);
    retain(options_.forceUpdatePublisher.subscribe([this] {
        isUpdateForced_ = true;
        setNeedsRefresh();
    }));
    if (options_.focusViewModel) {
        retain(options_.focusViewModel->isFocused.subscribe([this](bool isFocused) {
            wantsFocus_ = isFocused;
            setNeedsRefresh();
        }));
    }
}

void WrappedTextPropertyView::refresh() {
    applyTextFieldStyle(*this);
    if (!catchUpWithParameter() && text() != qString(options_.textViewModel->text()))
        replaceText(options_.textViewModel->text());
    if (std::string spoken = spokenValue(); std::exchange(spoken_, spoken) != spoken && !isEditing_)
        accessibleValueDidChange(*this);
    // A field that is not in its window yet would lose the focus on its way there.
    if (wantsFocus_ && isVisible()) {
        wantsFocus_ = false;
        setFocus(Qt::OtherFocusReason);
    }
}

bool WrappedTextPropertyView::catchUpWithParameter() {
    const std::string current = parameter_->stringValue();
    const bool hasChanged = std::exchange(parameterText_, current) != current;
    if (!std::exchange(isUpdateForced_, false) && !hasChanged)
        return false;
    refreshText();
    return true;
}

void WrappedTextPropertyView::refreshText() {
    const auto& editable = options_.parameterWithTextForEditing;
    replaceText(isEditing_ && editable ? editable->stringValue() : parameterText_);
    wantsFocus_ = wantsFocus_ || options_.focusOnUpdate;
}

void WrappedTextPropertyView::replaceText(const std::string& text) {
    // The model keeps the exact text, also where the field could not: an untouched field must never count as changed.
    const std::string exact = text;
    setText(qString(exact));
    options_.textViewModel->text = exact;
    selectAllText();
}

// A field that is not being edited shows the start of its text, with no highlight.
void WrappedTextPropertyView::selectAllText() {
    if (isEditing_)
        selectAll();
    else
        setCursorPosition(0);
}

void WrappedTextPropertyView::commitText() {
    // What was typed for one selection must not reach the next, which may have arrived since the last refresh.
    catchUpWithParameter();
    const std::string text = options_.textViewModel->text();
    if (text == parameterText_ || !parameter_->isEnabled() || !parameter_->isVisible())
        return;
    // The host may move the focus before it answers, which would send the text a second time.
    if (std::exchange(isCommitting_, true))
        return;
    const QPointer self(this);
    const auto controller = controller_;
    controller->setParameter(parameter_->changeRequest(text));
    if (self)
        isCommitting_ = false;
}

bool WrappedTextPropertyView::handleKey(const QKeyEvent& event) {
    if (isModifierAlone(event))
        return false;
    catchUpWithParameter();
    // Return commits what is shown, also after Escape.
    if (event.key() == Qt::Key_Escape)
        ignoreUpdate_ = true;
    else if (isReturn(event))
        ignoreUpdate_ = false;

    // After Escape nothing is written until the user changes the text, also where a handler commits.
    const QPointer self(this);
    const auto commit = [self] {
        if (self && !self->ignoreUpdate_)
            self->commitText();
    };
    const auto handler = options_.keyPressHandler;
    const std::string text = options_.textViewModel->text();
    if (handler->handleKeyPress(event, text, std::string(parameterText_), commit) == KeyPressResult::handled || !self)
        return true;
    if (isReturn(event))
        commit();
    return isReturn(event);
}

bool WrappedTextPropertyView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (handleKey(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::ShortcutOverride: {
        // With no typing to take back, Undo and Redo are the host's.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
            (key->matches(QKeySequence::Redo) && !isRedoAvailable()))
            return false;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (ignoresClick_)
            return true;
        break;
    case QEvent::MouseButtonRelease:
        ignoresClick_ = false;
        break;
    case QEvent::Show:
        if (wantsFocus_)
            setNeedsRefresh();
        break;
    default:
        break;
    }
    return View::event(event);
}

// While editing: a click elsewhere in the window ends the edit, also where nothing takes the focus.
bool WrappedTextPropertyView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || watched == this)
        return false;
    const auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != window() || qobject_cast<const QScrollBar*>(target))
        return false;
    ignoresClick_ = false;
    const QPoint position = mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    // The menu bar only lends the focus to its menus.
    if (rect().contains(position) || options_.keepsEditingOnClicks || qobject_cast<const QMenuBar*>(target))
        return false;
    const QPointer survivor(watched);
    const QPointer self(this);
    // While the window is inactive the field has no focus to lose, so the edit is ended here.
    if (edit_.isLent())
        edit_.end();
    if (self)
        clearFocus();
    return !survivor;
}

void WrappedTextPropertyView::focusInEvent(QFocusEvent* event) {
    View::focusInEvent(event);
    if (!edit_.focusIn())
        return;
    isEditing_ = true;
    accessibleValueDidChange(*this);
    ignoreUpdate_ = false;
    ignoresClick_ = event->reason() == Qt::MouseFocusReason && (QApplication::mouseButtons() & Qt::LeftButton);
    if (const auto& editable = options_.parameterWithTextForEditing)
        replaceText(editable->stringValue());
    selectAllText();
    qApp->installEventFilter(this);
}

void WrappedTextPropertyView::focusOutEvent(QFocusEvent* event) {
    View::focusOutEvent(event);
    edit_.focusOut(*event);
}

// The text was typed for what was selected before: it is never sent, and the field shows what is selected now.
void WrappedTextPropertyView::dropTyping() {
    ignoreUpdate_ = true;
    isUpdateForced_ = true;
    setNeedsRefresh();
}

void WrappedTextPropertyView::endEditing() {
    typing_.end();
    if (!std::exchange(isEditing_, false))
        return;
    qApp->removeEventFilter(this);
    ignoresClick_ = false;

    const QPointer self(this);
    if (!ignoreUpdate_)
        commitText();
    if (!self)
        return;
    // Caught up with now, as a refresh would: an undo that arrived before the next refresh would otherwise bring back
    // the text of before the edit unnoticed, and leave the typed text showing.
    if (!catchUpWithParameter())
        replaceText(parameterText_);
    accessibleValueDidChange(*this);
    update();
}

std::string WrappedTextPropertyView::spokenValue() const {
    return MixedValueView::accessibilityValue(*parameter_, parameter_->stringValue(), parameter_->accessibilityValue());
}

QSize WrappedTextPropertyView::sizeHint() const {
    return {scaled(120, *this), std::max(scaled(24, *this), fontMetrics().height() + 4)};
}

QSize WrappedTextPropertyView::minimumSizeHint() const {
    return {scaled(60, *this), sizeHint().height()};
}

void WrappedTextPropertyView::paintEvent(QPaintEvent* event) {
    if (isEditing_ || options_.hasBorder || (underMouse() && isEnabled())) {
        QPainter painter(this);
        paintTextFieldPlate(painter, rect(), isEditing_);
    }
    View::paintEvent(event);
}

} // namespace zq
