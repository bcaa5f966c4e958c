#pragma once

#include "Abuse/Dice.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

namespace zq::test {

/// The main window and every window that shows above it for it, the main window first.
QWidgetList showingWindows(QWidget& mainWindow);

/// Works whatever is showing with mouse, keyboard and screen reader, and understands none of it. A button stays down
/// from one action to the next, so anything can happen in the middle of a drag.
class RandomUser final : private QObject {
public:
    /// `announce` is told of each action before it is carried out.
    RandomUser(QWidget& mainWindow, Dice& dice, std::function<void(const std::string&)> announce);
    ~RandomUser() override;

    void act();
    bool isDragging() const { return buttons_ != Qt::NoButton; }
    void release();
    /// Leaves the field that has the focus, and so ends what was being typed into it.
    void leaveField();
    /// Lets go of the mouse, closes menus and popovers, and leaves the field that has the focus.
    void stopEditing();

    struct Typing {
        bool isPasted = false;
        bool isEntered = false;
    };
    /// Types `text` into whatever takes keys, or pastes it with Ctrl+V, and then presses Return if it is to be entered.
    void typeText(const std::string& text, Typing how);

private:
    void click();
    void doubleClick();
    void rightClick();
    void beginDrag();
    void drag();
    void hover();
    void scroll();
    void pressKey();
    void typeText();
    void useScreenReader();
    void closeWindow();
    void resizeWindow();
    void switchApplication();

    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidgetList windows() const;
    QWidget& pickControl();
    void pointAtSomething(const std::string& purpose);
    void pressButton(Qt::MouseButton button);
    void sendMouse(QEvent::Type type, Qt::MouseButton button, int milliseconds);
    QWindow& keyWindow();

    QPointer<QWidget> mainWindow_;
    Dice& dice_;
    std::function<void(const std::string&)> announce_;

    QPointer<QWindow> pointedWindow_;
    QPoint pointer_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    const int keyboardInputInterval_ = QGuiApplication::styleHints()->keyboardInputInterval();
};

} // namespace zq::test
