#include "ExampleHost/Windows/HostWindow.h"

#include "ExampleHost/Adapters/QuickHelpTexts.h"
#include "ZQApplication/Platform/Views/Popover.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>

namespace zq::example {
namespace {

// A menu, or the list of a combo box or a completer: any popup but the library's popovers, which show the result of
// an undo. A menu command runs once its menu has closed, so only a shortcut finds one open.
bool isListOpen() {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup && !dynamic_cast<const Popover*>(popup);
}

} // namespace

HostWindow::HostWindow(const std::string& title) : editMenu_(menuBar()->addMenu("&Edit")) {
    setWindowTitle(qString(title) + " – Example Host");

    // An open list keeps the keys to itself: it would go on marking the choice from before the undo, and Return would
    // then make that choice again as a new step.
    QAction* undo = editMenu_->addAction("Undo", this, [this] {
        if (!isListOpen())
            history_->undo();
    });
    QAction* redo = editMenu_->addAction("Redo", this, [this] {
        if (!isListOpen())
            history_->redo();
    });
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(QKeySequence::Redo);
    // The library's popovers and panels are windows of their own, and a shortcut of this window alone would be dead
    // while one of them has the keyboard.
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(false);
    }
    connect(&history_->stack(), &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&history_->stack(), &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);

    quickHelp_->setObjectName("quickHelp");
    valueDisplay_->setObjectName("valueDisplay");
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setContentsMargins(8, 0, 8, 0);
    statusBar()->addWidget(quickHelp_, 1);
    statusBar()->addPermanentWidget(valueDisplay_);
    quickHelpObserver_ = observeQuickHelp(
        [this](const std::string& text) { quickHelp_->setText(text.empty() ? defaultQuickHelp_ : text); });
}

// The content goes first, while the displays that it may still write to are there.
HostWindow::~HostWindow() {
    delete takeCentralWidget();
}

void HostWindow::showValue(const std::string& text) {
    valueDisplay_->setText(text);
}

void HostWindow::showQuickHelp(const std::string& text) {
    defaultQuickHelp_ = text;
    quickHelp_->setText(text);
}

} // namespace zq::example
