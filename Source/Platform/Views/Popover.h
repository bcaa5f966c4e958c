#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QPointer>

namespace zq {

/// The colour behind a popover's content.
struct PopoverBackgroundKey {
    static Color defaultValue() { return Color::windowBackground(); }
};
inline constexpr PopoverBackgroundKey popoverBackground;

struct PopoverOptions {
    /// Its accessible name.
    std::string title{};
    /// The side of the anchor it opens on, when there is room.
    Qt::Edge preferredEdge = Qt::BottomEdge;
    /// Called once each time it closes, however that happens, but not when it is destroyed with its anchor.
    std::function<void()> onClose{};
    /// The part of the anchor that it opens beside; a null rectangle is the whole.
    QRect anchorRect{};
};

/// A small window beside a control. It is as large as its content wants to be and stays on screen. Escape or a click
/// outside closes it, and so does the anchor being hidden or disabled. Once closed, it gives the focus to the anchor
/// when the anchor can take it.
///
/// It is a child of its anchor, so it shares the anchor's environment and ends with it.
class Popover : public View<> {
public:
    Popover(QWidget& anchor, QWidget* content, PopoverOptions options = {});

    /// Opens it and gives the focus to the first control inside.
    void present();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    PopoverOptions options_;
};

/// Opens a popover that deletes itself after it has closed.
QPointer<Popover> presentPopover(QWidget& anchor, QWidget* content, PopoverOptions options = {});

/// Fills and outlines the window of a popover, from its paint handler.
void paintPopoverBackground(QWidget& popover);

/// Where a window of `size` goes beside `anchor`: on the preferred side, or else the opposite one, and inside `screen`.
QPoint popoverPosition(QSize size, const QRect& anchor, Qt::Edge preferredEdge, const QRect& screen);

} // namespace zq
