#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSection.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QAbstractButton>
#include <QPainterPath>

namespace zq {

/// The area around a label that answers the pointer and lights up under it.
struct HoverEffectShape {
    double xOutset = 0;
    double yOutset = 0;
    double cornerRadius = 0;

    QPainterPath path(const QRectF& rect) const;
};

/// A button that is nothing but its label, and looks the same while it is held down.
class NoVisualFeedbackButtonStyle : public View<QAbstractButton> {
protected:
    virtual void makeBody(QPainter& painter) = 0;

private:
    void paintEvent(QPaintEvent*) final;
};

/// A section's title and chevron. A click, Space or Return toggles the section's `isExpanded`; Left closes it and
/// Right opens it.
class CollapsibleSectionHeaderView final : public NoVisualFeedbackButtonStyle, public AccessibleElement {
public:
    static constexpr HoverEffectShape shape{.xOutset = 13, .yOutset = 10, .cornerRadius = 8};

    /// The inputs are what a voice-control user says to open and to close the section.
    CollapsibleSectionHeaderView(std::string title, std::shared_ptr<ParameterSection> section,
                                 std::string expandAccessibiltyInput, std::string collapseAccessibiltyInput);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    std::string accessibleValue() const override;
    void addAccessibleState(QAccessible::State& state) const override;
    std::vector<AccessibleAction> accessibleActions() override;

private:
    void refresh() override;
    void makeBody(QPainter& painter) override;
    bool hitButton(const QPoint& position) const override;
    void keyPressEvent(QKeyEvent* event) override;

    void describe(bool isExpanded);
    void toggle() { section_->isExpanded = !section_->isExpanded(); }
    QRect labelRect() const;

    std::string title_;
    std::shared_ptr<ParameterSection> section_;
    std::string expandAccessibiltyInput_;
    std::string collapseAccessibiltyInput_;
    TextLine label_;
    std::optional<bool> showsExpanded_;
};

} // namespace zq
