#pragma once

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/View.h"

#include <memory>
#include <optional>
#include <string>

namespace zq {

class ParameterViewModel;

/// What all property views share: a label on the left, a control on the right, a height that follows the text size,
/// and being hidden and disabled with the parameter.
///
/// A subclass either paints its control (`controlSize`, `paintControl`) and so is a single widget, or hands over a
/// child with `setControl`. The row has no layout and asks for a new one only when its height or label changes, so a
/// new value repaints the control and nothing else.
///
/// To assistive technology it is a group named by the label; override `AccessibleElement` to make it the control.
class PropertyRow : public View<>, public AccessibleElement {
public:
    /// Between the label and the control.
    static constexpr int spacing = 8;
    /// Of the plates behind controls.
    static constexpr int cornerRadius = 7;

    const std::string& label() const { return label_; }
    /// The accessible name follows, unless it was given one of its own.
    void setLabel(const std::string& label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    bool combinesChildren() const override { return control_ == nullptr; }

    /// At the trailing edge, as large as `controlSize()` where there is room.
    virtual QRect controlRect() const;

protected:
    PropertyRow(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                const std::string& accessibilityIdentifier);

    const std::shared_ptr<ParameterViewModel>& parameter() const { return parameter_; }

    /// The parameter's `isVisible` and `isEnabled`.
    virtual bool isRowVisible() const;
    virtual bool isRowEnabled() const;

    /// For a label that comes from a view model: call `setLabel` and `setSubLabel` here.
    virtual void refreshLabel() {}
    /// Reads what the control shows; call `updateControl()` if that has changed. The label is up to date by then.
    virtual void refreshControl() {}
    void updateControl();

    /// The child's size hint, unless overridden.
    virtual QSize controlSize() const;
    virtual void paintControl(QPainter&, const QRect&) {}
    /// The child gets its size hint, or all the room after the label if it expands. It gives way to the label down to
    /// its minimum size hint.
    void setControl(QWidget* control);
    QWidget* control() const { return control_; }

    /// Smaller text below the label; it may hold line breaks.
    void setSubLabel(std::optional<std::string> subLabel);
    void setLabelAlignment(Qt::Alignment alignment) { labelAlignment_ = alignment; }
    /// The room for the label and the sub-label: all that the control leaves.
    virtual QRect labelRect() const;
    QSize labelSize() const;
    /// The height of what the row holds, without the margins above and below.
    virtual int contentHeight() const;
    /// `parameterFont`, as of the last refresh.
    const QFont& rowFont() const { return labelLine_.font(); }

    void refresh() final;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int minimumControlWidth() const;
    void arrange();

    std::string label_;
    std::optional<std::string> subLabel_;
    std::shared_ptr<ParameterViewModel> parameter_;
    Qt::Alignment labelAlignment_ = Qt::AlignLeft;
    QWidget* control_ = nullptr;
    TextLine labelLine_;
    std::vector<TextLine> subLabelLines_;
    int height_ = 0;
    QRect paintedControlRect_;
};

} // namespace zq
