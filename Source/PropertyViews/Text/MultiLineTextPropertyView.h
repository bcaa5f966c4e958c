#pragma once

#include "ZQApplication/Platform/Views/View.h"
#include "ZQApplication/PropertyViews/Text/SpokenTextField.h"
#include "ZQApplication/PropertyViews/Text/TextEditSession.h"
#include "ZQApplication/PropertyViews/Text/TextViewModels.h"

#include <QPlainTextEdit>

namespace zq {

class ParameterUpdateController;
class ParameterViewModel;

/// An editor of fixed height for a text of several lines. Typing goes straight into the view model, and the host gets
/// the text each time the user leaves the editor, changed or not; a visit to another window, a menu or a popup is not
/// leaving it. It is shown whether or not the parameter is visible.
///
/// If `focusViewModel` asks for the focus when the editor is shown, the editor takes it and clears the request.
///
/// Until it is edited, a screen reader hears the mixed text in place of the placeholder of a mixed selection.
class MultiLineTextPropertyView : public View<QPlainTextEdit>, public SpokenTextField {
public:
    MultiLineTextPropertyView(std::shared_ptr<ParameterViewModel> parameter,
                              std::shared_ptr<ParameterUpdateController> controller,
                              const std::string& accessibilityIdentifier, const std::string& accessibilityLabel,
                              std::shared_ptr<FocusViewModel> focusViewModel);

    std::string spokenValue() const override;

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Hands the host what the editor holds.
    void send();

    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
    std::shared_ptr<FocusViewModel> focusViewModel_;
    /// What the editor holds, and whether the user put it there.
    std::string text_;
    /// What a screen reader was last told the editor holds while it is not being edited.
    std::string spoken_;
    bool isTyped_ = false;
    bool isLoading_ = false;
    TextEditSession edit_;
};

} // namespace zq
