#pragma once

#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/PropertyViews/Text/SpokenTextField.h"
#include "ZQApplication/PropertyViews/Text/TextEditSession.h"
#include "ZQApplication/PropertyViews/Text/TextPropertyView.h"

#include <QLineEdit>

namespace zq {

/// Return commits, whatever the modifiers and however long it is held.
class DefaultTextPropertyKeyPressHandler final : public TextPropertyKeyPressHandler {
public:
    KeyPressResult handleKeyPress(const QKeyEvent& keyPress, const std::string& text, const std::string& parameterText,
                                  const std::function<void()>& commit) override;
};

/// The field of a `TextPropertyView`, with all of its editing rules. `options.textViewModel` must be set. Until it
/// is edited, a screen reader hears the parameter's accessibility value.
class WrappedTextPropertyView final : public View<QLineEdit>, public SpokenTextField {
public:
    WrappedTextPropertyView(const std::string& label, std::shared_ptr<ParameterViewModel> parameter,
                            std::shared_ptr<ParameterUpdateController> controller, TextPropertyOptions options);

    std::string spokenValue() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void refresh() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool handleKey(const QKeyEvent& event);
    void replaceText(const std::string& text);
    void selectAllText();
    void refreshText();
    bool catchUpWithParameter();
    void commitText();
    void endEditing();
    void dropTyping();

    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
    TextPropertyOptions options_;
    /// The parameter's text when the field last took it.
    std::string parameterText_;
    /// What a screen reader was last told the field holds while it is not being edited.
    std::string spoken_;
    bool isEditing_ = false;
    bool isCommitting_ = false;
    /// The edit was cancelled with Escape.
    bool ignoreUpdate_ = false;
    bool isUpdateForced_ = false;
    bool wantsFocus_ = false;
    /// The click that brought the focus must leave the whole text selected.
    bool ignoresClick_ = false;
    /// Held while the field shows text that the user typed, which the host's selection change drops as Escape would.
    EditGuard typing_{*this, {}, [this] { dropTyping(); }};
    TextEditSession edit_;
};

} // namespace zq
