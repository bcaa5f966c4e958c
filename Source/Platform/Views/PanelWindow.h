#pragma once

#include "Platform/Views/View.h"

namespace zq {

struct PanelWindowOptions {
    /// Its accessible name, and its title unless that is hidden.
    std::string title{};
    bool showsTitle = true;
    bool isMovableByBackground = false;
};

/// A resizable tool window that floats above the host's windows and has only a close button. It steps off the screen
/// while the application is inactive. It is created hidden, and closing only hides it again.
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

private:
    void applicationStateDidChange(Qt::ApplicationState state);

    bool isMovableByBackground_;
    bool returnsOnActivation_ = false;
};

} // namespace zq
