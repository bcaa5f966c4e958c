#include "Platform/Views/Sheet.h"

#include "Platform/Views/ControlStyle.h"
#include "Platform/Views/Theme.h"

#include <QLayout>
#include <QPushButton>

namespace zq {

Sheet::Sheet(const std::string& title, QSize size) : size_(size) {
    setWindowTitle(qString(title));
}

void Sheet::present(std::unique_ptr<Sheet> sheet, QWidget& owner) {
    sheet->setParent(&owner, Qt::Sheet);
    // Buttons, menus and fields take their text from the sheet, and so stay within the growth that it allows its
    // labels.
    sheet->setFont(qFont(Font::body(), *sheet));
    sheet->ensurePolished();
    sheet->fitContent();
    restoreFocusOrder(*sheet);
    sheet.release()->open();
}

void Sheet::endSheet() {
    deleteLater();
    hide();
}

void Sheet::reject() {
    if (cancelButton_)
        cancelButton_->click();
    else
        endSheet();
}

QPushButton* Sheet::makeButton(const std::string& title, std::function<void()> action) {
    auto* button = new QPushButton(withoutMnemonics(title));
    applyControlStyle(*button);
    // Return belongs to the default button wherever the focus is.
    button->setAutoDefault(false);
    // Queued, because the action calls the host, which may destroy the sheet and the button with it.
    connect(
        button, &QPushButton::clicked, this,
        [this, action = std::move(action)] {
            if (const auto kept = action; isVisible())
                kept();
        },
        Qt::QueuedConnection);
    return button;
}

bool Sheet::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        fitContent();
    if (event->type() == QEvent::Show && !std::exchange(hasAppeared_, true))
        retain(mainQueue().post([this] { didAppear(); }));
    return View::event(event);
}

void Sheet::fitContent() {
    const int needed = hasHeightForWidth() ? heightForWidth(size_.width()) : sizeHint().height();
    setFixedSize(size_.width(), std::max(size_.height(), needed));
}

} // namespace zq
