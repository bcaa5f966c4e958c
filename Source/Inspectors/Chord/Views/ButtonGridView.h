#pragma once

#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/Inspectors/Chord/ChordPopoverUpdateController.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QAbstractButton>

namespace zq {

/// How a chord button is drawn. Its colours are the host's.
struct ExtensionToggleStyle {
    bool isEnabled = true;
    bool isHovered = false;

    void paint(QPainter& painter, const QRectF& rect, const QString& label, bool isOn) const;
};

/// As many chord buttons to a row as fit.
class ButtonGridView : public View<>, public AccessibleElement {
public:
    struct ButtonModel {
        ChordParameterID id;
        std::string label;
        std::string axLabel;
        /// The switch that says when the button stands for something else.
        std::optional<ChordParameterID> alternativeId;
        std::optional<std::string> alternativeLabel;
        std::optional<std::string> alternativeAxLabel;

        bool operator==(const ButtonModel&) const = default;
    };

    static constexpr int horizontalSpacing = 10;
    static constexpr int verticalSpacing = 10;

    /// `buttonSize` grows with the text.
    ButtonGridView(const std::vector<ButtonModel>& buttons, const ParameterListViewModel& viewModel,
                   const std::shared_ptr<ChordPopoverUpdateController>& controller,
                   std::shared_ptr<ParameterViewModel> parameterForVisibilityCheck,
                   const std::string& accessibilityLabel, const std::string& accessibilityIdentifier,
                   QSize buttonSize = {50, 32});

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    bool combinesChildren() const override { return false; }

private:
    void refresh() override;
    bool event(QEvent* event) override;

    QSize scaledButtonSize() const;
    int columnCount(int width) const;
    QWidgetList shownButtons() const;
    void arrange();

    std::shared_ptr<ParameterViewModel> parameterForVisibilityCheck_;
    QSize buttonSize_;
    QWidgetList buttons_;
};

/// One chord type or extension. It shows only what its parameter says, and a click leaves the focus where it is. A
/// click that the host's selection change interrupts between press and release does nothing.
class ExtensionButtonView : public View<QAbstractButton>, public AccessibleElement {
public:
    ExtensionButtonView(ButtonGridView::ButtonModel model, std::shared_ptr<ParameterViewModel> parameter,
                        std::shared_ptr<ParameterViewModel> useAlternative,
                        std::shared_ptr<ChordPopoverUpdateController> controller);

    /// Off while the selection is mixed.
    bool isOn() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
    void addAccessibleState(QAccessible::State& state) const override;
    std::vector<AccessibleAction> accessibleActions() override;

private:
    void refresh() override;
    void paintEvent(QPaintEvent*) override;

    ButtonGridView::ButtonModel model_;
    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterViewModel> useAlternative_;
    std::shared_ptr<ChordPopoverUpdateController> controller_;
    bool showsOn_ = false;
};

} // namespace zq
