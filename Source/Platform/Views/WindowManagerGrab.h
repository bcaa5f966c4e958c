#pragma once

#include "ZQApplication/Platform/Signal.h"

namespace zq {

/// Whether the window manager holds the keyboard of one of the application's windows, as it does while the user moves
/// or resizes one by its frame. Qt takes such a grab for the application going inactive, which it is not: a window
/// that stepped aside then would end the move and lose the keyboard.
///
/// It learns of grabs from the window system's focus events, which exist on X11 only; elsewhere there is never one.
class WindowManagerGrab {
public:
    /// Starts watching on first use.
    static WindowManagerGrab& shared();

    bool isInProgress() const { return isInProgress_; }
    /// Sent when a grab ends, whether the keyboard came back or went on to another window.
    const Signal<>& didEnd() const { return didEnd_; }

private:
    WindowManagerGrab();
    friend class FocusEventFilter;
    void setInProgress(bool isInProgress);

    bool isInProgress_ = false;
    Signal<> didEnd_;
};

} // namespace zq
