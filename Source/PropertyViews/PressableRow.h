#pragma once

#include "ZQApplication/Platform/Views/EditGuard.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

namespace zq {

/// A row that is one self-painted button. A click, Space, Return or the assistive press action calls `press()`. A click
/// that the host's selection change interrupts between press and release does nothing.
class PressableRow : public PropertyRow {
public:
    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    std::vector<AccessibleAction> accessibleActions() override;
    QRect activationRect() const override { return hitRect(); }

protected:
    PressableRow(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                 const std::string& accessibilityIdentifier);

    /// May destroy the row.
    virtual void press() = 0;
    /// Where a click counts: the control's width at the row's height, unless overridden.
    virtual QRect hitRect() const;
    virtual bool canPress() const { return true; }

    /// The mouse button is held on it.
    bool isDown() const { return isDown_; }
    /// How much of its colour the control has: less while it is held or disabled.
    double controlOpacity() const;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setDown(bool isDown);
    void stopTracking();

    bool isTracking_ = false;
    bool isDown_ = false;
    EditGuard click_{*this, {}};
};

} // namespace zq
