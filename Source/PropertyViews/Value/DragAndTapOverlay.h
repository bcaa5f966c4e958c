#pragma once

#include "ZQApplication/Controls/EditConfig.h"
#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"
#include "ZQApplication/Platform/Publisher.h"
#include "ZQApplication/PropertyViews/Value/ParameterEdits.h"

#include <QPointer>

namespace zq {

/// Makes a value box editable: a drag changes the parameter in one undoable edit, and a tap opens a popover. The
/// widget that shows the box owns its overlay and calls `refresh()` from its own.
class DragAndTapOverlayViewModifier {
public:
    /// A tap opens the popover only when the publisher that this answers delivers true; false closes it.
    using VerificationAction = std::function<Publisher<bool>()>;
    using PopoverViewContent = std::function<QWidget*()>;

    DragAndTapOverlayViewModifier(QWidget& box, std::string label, ParameterEdits edits,
                                  std::shared_ptr<DragGestureUpdateStrategy> dragGestureUpdateStrategy,
                                  bool scrubbingEnabled, VerificationAction isOpeningPopoverAllowedVerificationAction,
                                  PopoverViewContent popoverViewContent);

    /// The title and the unit that the popover gets when it next opens.
    std::string label;
    std::string unit;

    /// For a widget of which the box is only a part.
    void setArea(std::function<QRect()> area) { gesture_.options().area = std::move(area); }
    /// Follows the parameter's enabled state.
    void refresh();

    bool numericInputShown() const { return popover_ && popover_->isVisible(); }
    bool isActive() const { return gesture_.isDragging() || numericInputShown(); }
    bool isEditing() const { return isActive() || gesture_.hasOpenEdit(); }
    std::vector<AccessibleAction> accessibleActions() { return gesture_.accessibleActions(); }

private:
    void tap();
    void setNumericInputShown(bool isShown);

    QWidget& box_;
    ParameterEdits edits_;
    bool scrubbingEnabled_;
    bool isEnabled_ = false;
    VerificationAction verificationAction_;
    PopoverViewContent popoverViewContent_;
    std::shared_ptr<Subscription> verification_;
    QPointer<QWidget> popover_;
    DragAndTapGesture gesture_;
};

using DragAndTapOverlay = std::unique_ptr<DragAndTapOverlayViewModifier>;

/// The popover is the standard keypad.
DragAndTapOverlay dragAndTapOverlay(QWidget& box, std::string label, const ParameterEdits& edits,
                                    std::shared_ptr<DragGestureUpdateStrategy> dragGestureUpdateStrategy,
                                    bool scrubbingEnabled, EditConfig config, UpdateFromString updateFromString);

DragAndTapOverlay
dragAndTapCustomOverlay(QWidget& box, std::string label, const ParameterEdits& edits, bool scrubbingEnabled,
                        DragAndTapOverlayViewModifier::VerificationAction isOpeningPopoverAllowedVerificationAction,
                        DragAndTapOverlayViewModifier::PopoverViewContent popoverViewContent);

/// For a parameter that holds a MIDI event: it always scrubs, at the resolution of its kind of event.
struct DragAndTapOverlayWithMidiSupportViewModifier {
    std::string label;
    ParameterEdits edits;
    EditConfig config;
    UpdateFromString updateFromString;

    DragAndTapOverlay operator()(QWidget& box) const;
};

DragAndTapOverlay dragAndTapOverlayWithMidiSupport(QWidget& box, std::string label, const ParameterEdits& edits,
                                                   EditConfig config, UpdateFromString updateFromString);

} // namespace zq
