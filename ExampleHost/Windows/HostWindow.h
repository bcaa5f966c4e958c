#pragma once

#include "ExampleHost/Document/UndoHistory.h"
#include "ZQApplication/Platform/Views/Label.h"

#include <QMainWindow>

#include <memory>

namespace zq::example {

/// What every window of the example host has: Undo and Redo, the value display, and a line for quick help.
class HostWindow : public QMainWindow {
public:
    explicit HostWindow(const std::string& title);
    ~HostWindow() override;

    const std::shared_ptr<UndoHistory>& history() const { return history_; }
    QMenu& editMenu() const { return *editMenu_; }

    /// The display that follows a value while it is dragged. An empty text clears it.
    void showValue(const std::string& text);
    /// What the help line says while the user points at nothing that has help of its own.
    void showQuickHelp(const std::string& text);

private:
    std::shared_ptr<UndoHistory> history_ = std::make_shared<UndoHistory>();
    QMenu* editMenu_;
    Label* quickHelp_ = new Label({}, {.font = Font::callout(), .color = Color::secondary()});
    Label* valueDisplay_ = new Label({}, {.font = Font::headline()});
    std::string defaultQuickHelp_;
    Subscription quickHelpObserver_;
};

} // namespace zq::example
