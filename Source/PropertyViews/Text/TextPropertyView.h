#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"
#include "ZQApplication/PropertyViews/Text/TextPropertyKeyPressHandler.h"
#include "ZQApplication/PropertyViews/Text/TextViewModels.h"

class QLineEdit;

namespace zq {

class ParameterUpdateController;

struct TextPropertyOptions {
    /// Shown while the field is empty; the label if absent.
    std::optional<std::string> placeholder{};
    /// Its text takes the place of the parameter's while the field has the focus.
    std::shared_ptr<ParameterViewModel> parameterWithTextForEditing{};
    std::shared_ptr<FocusViewModel> focusViewModel{};
    /// Without one, Return commits.
    std::shared_ptr<TextPropertyKeyPressHandler> keyPressHandler{};
    /// Each event puts the parameter's text back into the field.
    Publisher<> forceUpdatePublisher{};
    /// Whether the field also takes the focus whenever its text is put back.
    bool focusOnUpdate = false;
    /// For a caller that wants to see the text before it is committed.
    std::shared_ptr<TextPropertyViewModel> textViewModel{};
    /// Outlines the field even while it is not being edited.
    bool hasBorder = false;
    /// Only losing the focus to another control ends the edit: a click beside the field does not.
    bool keepsEditingOnClicks = false;
};

/// The row of a one-line text. It edits a copy: Return and leaving the field commit it, leaving after Escape drops it
/// unless the text has been changed since, and a new text from the host replaces it. A visit to another window, a menu
/// or a popup is not leaving the field.
class TextPropertyView : public PropertyRow {
public:
    TextPropertyView(const std::string& label, const std::shared_ptr<ParameterViewModel>& parameter,
                     std::shared_ptr<ParameterUpdateController> controller, const std::string& accessibilityIdentifier,
                     TextPropertyOptions options = {});

    QLineEdit& field() const;

    std::string accessibleValue() const override;

protected:
    void refreshControl() override;

private:
    std::shared_ptr<TextPropertyViewModel> textViewModel_;
};

} // namespace zq
