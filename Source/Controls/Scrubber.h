#pragma once

#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QPointer>

namespace zq {

struct ScrubbingGesture {
    /// Absent means `velocityDrag()`.
    std::shared_ptr<DragGestureUpdateStrategy> updateStrategy;
    std::function<void(Int)> onChange;
    /// Ends a drag, and also a run of stepper clicks once the user moves on. It should hold what it needs by value.
    std::function<void()> onEnd;
};

struct PopoverScrubberColors {
    /// Absent means the environment's `controlPlatter`.
    std::optional<Color> background;
    Color value = Color::primary();
    Color unit = Color::secondary();
    Color stepper = Color::secondary();
};

struct PopoverScrubberStyle {
    /// Between the value and the unit.
    int spacing = 2;
    Font scrubberFont = Font::body();
    bool hideUnit = false;
    /// At the standard text size. The scrubber gives way where there is less room.
    int width = 100;
    ScrubbingGesture dragGesture;
    /// Gets 1 or -1.
    std::function<void(Int)> stepperAction;
};

/// A compact value field between a minus and a plus stepper. Dragging it scrubs; clicking it opens a popover that
/// takes any text, titled with the scrubber's accessible name. It holds no value of its own.
class Scrubber : public View<>, public AccessibleElement {
public:
    struct StringBinding {
        std::function<std::string()> get;
        /// Gets what the user typed, unless that is blank.
        std::function<void(const std::string&)> set;
    };

    Scrubber(StringBinding string, PopoverScrubberStyle scrubberStyle, PopoverScrubberColors scrubberColors = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
    std::string accessibleValue() const override;
    std::vector<AccessibleAction> accessibleActions() override { return gesture_.accessibleActions(); }

    /// Where the stepper of that direction is: 1 for plus, -1 for minus.
    QRect stepperRect(Int direction) const;

protected:
    /// The unit to show; it is asked at each refresh.
    virtual std::string unit() const { return {}; }
    void setUpdateStrategy(std::shared_ptr<DragGestureUpdateStrategy> strategy);

    void refresh() override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect valueRect() const;
    void holdStepper(Int direction, Duration repeatAfter);
    void releaseStepper();
    void openEditor();

    StringBinding string_;
    PopoverScrubberStyle style_;
    PopoverScrubberColors colors_;
    TextLine value_;
    TextLine unit_;
    Int heldStepper_ = 0;
    Subscription stepperRepeat_;
    QPointer<QWidget> editor_;
    DragAndTapGesture gesture_;
    EditGuard stepperEdit_;
};

} // namespace zq
