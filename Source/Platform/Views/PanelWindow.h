#pragma once

#include "ZQApplication/Platform/Views/View.h"

#include <optional>

namespace zq {

struct PanelWindowOptions {
    /// Its accessible name, by which a screen reader announces it, and its title unless that is hidden.
    std::string title{};
    bool showsTitle = true;
    bool isMovableByBackground = false;
};

/// A resizable tool window that floats above the host's windows and has only a close button. It steps off the screen
/// while the application is inactive, but not while the window manager merely holds the keyboard to move or resize
/// one of its windows. It is created hidden, and closing only hides it again.
class PanelWindow : public View<> {
public:
    /// `contentRect` is in screen coordinates.
    explicit PanelWindow(const QRect& contentRect, const PanelWindowOptions& options = {});

    /// Fills the window with `content`; call it once.
    void setContent(QWidget* content);
    /// Brings it to the front and gives it the keyboard.
    virtual void present();

    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applicationStateDidChange(Qt::ApplicationState state);
    void grabDidEnd();
    void stepAsideIfInactive();

    bool isMovableByBackground_;
    std::optional<QPoint> pressPosition_;
    bool returnsOnActivation_ = false;
    bool isApplicationActive_ = true;
    Subscription pendingCheck_;
};

} // namespace zq
