#pragma once

#include <functional>
#include <string>

class QWidget;

namespace zq {

/// A question that stands before a destructive action. All its texts are plain text.
struct Alert {
    std::string title;
    std::string message;
    std::string destructiveButton;
    /// Runs after the alert has closed, and only for the destructive button.
    std::function<void()> action;
};

/// Opens the alert over `owner`'s window and returns at once. Cancel, Escape and Return close it and do nothing else;
/// so does `owner` being hidden or destroyed.
void presentAlert(QWidget& owner, Alert alert);

} // namespace zq
