#pragma once

#include "ZQApplication/PropertyViews/PropertyRow.h"
#include "ZQApplication/PropertyViews/Value/BoxedText.h"

namespace zq {

/// A row that is a single widget: it paints its value box itself, and label and box are one accessible element.
class BoxedRow : public PropertyRow {
public:
    const BoxedText& box() const { return box_; }

    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
    std::string accessibleValue() const override { return box_.accessibilityValue(); }
    QRect activationRect() const override { return controlRect(); }

protected:
    BoxedRow(std::string label, std::shared_ptr<ParameterViewModel> parameter,
             const std::string& accessibilityIdentifier, BoxSize boxWidth, Qt::Alignment alignment)
        : PropertyRow(std::move(label), std::move(parameter), accessibilityIdentifier),
          box_(*this, static_cast<double>(boxWidth), alignment) {}

    /// Call it from `refreshControl()`.
    void setContent(BoxedTextContent content) {
        if (box_.set(std::move(content)))
            updateControl();
    }
    /// The box is being dragged or has its popover open.
    virtual bool isActive() const = 0;
    /// Where the box is, for a gesture.
    std::function<QRect()> boxArea() {
        return [this] { return controlRect(); };
    }

    QSize controlSize() const override { return box_.size(); }
    void paintControl(QPainter& painter, const QRect& rect) override { box_.paint(painter, rect, isActive()); }

private:
    BoxedText box_;
};

} // namespace zq
