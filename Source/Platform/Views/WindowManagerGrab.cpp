#include "ZQApplication/Platform/Views/WindowManagerGrab.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

// Only the layout of X's focus events is read, so the header is all that is needed; the package scripts name it
// (libxcb1-dev), so that a build for X never leaves this out unnoticed.
#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define ZQ_HAS_XCB 1
#endif

namespace zq {

class FocusEventFilter final : public QAbstractNativeEventFilter {
public:
    explicit FocusEventFilter(WindowManagerGrab& grab) : grab_(grab) {}

    bool nativeEventFilter(const QByteArray& eventType, [[maybe_unused]] void* message, qintptr*) override {
#ifdef ZQ_HAS_XCB
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto& event = *static_cast<const xcb_generic_event_t*>(message);
        const auto kind = event.response_type & ~0x80;
        if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT)
            return false;
        // Focus in and out share their layout.
        const auto& focus = *static_cast<const xcb_focus_in_event_t*>(message);
        // Sent only because the pointer is over the window; the keyboard has not moved.
        if (focus.detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        if (kind == XCB_FOCUS_OUT && focus.mode == XCB_NOTIFY_MODE_GRAB)
            grab_.setInProgress(true);
        else
            grab_.setInProgress(false);
#else
        (void)eventType;
#endif
        return false;
    }

private:
    WindowManagerGrab& grab_;
};

WindowManagerGrab& WindowManagerGrab::shared() {
    static WindowManagerGrab grab;
    return grab;
}

WindowManagerGrab::WindowManagerGrab() {
    static FocusEventFilter filter(*this);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

void WindowManagerGrab::setInProgress(bool isInProgress) {
    if (std::exchange(isInProgress_, isInProgress) && !isInProgress)
        didEnd_.send();
}

} // namespace zq
