#pragma once

#include "ZQApplication/Platform/Views/View.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QScrollArea;

namespace zq {

/// A dialog that blocks only the window it belongs to. The user cannot resize it. When it closes, the keyboard goes
/// back to the control that opened it, in the window that opened it.
class Sheet : public View<QDialog> {
public:
    /// It has the width of `size`, and at least its height.
    Sheet(const std::string& title, QSize size);

    /// Opens `sheet` over `owner`, which owns it from then on. It is deleted after it has ended.
    static void present(std::unique_ptr<Sheet> sheet, QWidget& owner);

    /// Safe inside the sheet's own handlers.
    void endSheet();

    /// Escape and the title bar's close button work the cancel button, if there is one.
    void reject() override;

protected:
    /// Its actions run only while the sheet is open, so a hasty second click does nothing.
    QPushButton* makeButton(const std::string& title, std::function<void()> action);
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }

    /// Called once, when the sheet is first shown.
    virtual void didAppear() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void returnFocus();
    void fitContent();
    void fitScreen();
    void placeOver(const QWidget& window);

    QSize size_;
    QPushButton* cancelButton_ = nullptr;
    QPointer<QWidget> opener_;
    bool hasAppeared_ = false;
    /// Set once the content scrolls.
    QScrollArea* scrollArea_ = nullptr;
    int roomHeight_ = 0;
};

} // namespace zq
