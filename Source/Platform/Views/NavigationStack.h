#pragma once

#include "ZQApplication/Platform/Views/Theme.h"
#include "ZQApplication/Platform/Views/View.h"

#include <QAbstractButton>
#include <QPointer>

namespace zq {

/// Shows one page at a time: its root, or the last page pushed, under a bar with a back button and the page's title.
/// Escape goes back too. The pages underneath keep their state, and get their focus back when they are uncovered.
class NavigationStack : public View<> {
public:
    /// The root brings its own bar, if it wants one.
    explicit NavigationStack(QWidget* root, int barHeight = 40);

    /// The innermost stack that `widget` is in, or null.
    static NavigationStack* enclosing(const QWidget& widget);

    /// How many pages lie above the root.
    std::size_t depth() const { return pages_.size() - 1; }

    /// Takes ownership. A null page shows nothing but the bar.
    void push(QWidget* page);
    /// These are safe inside the handlers of a page that they remove.
    void pop();
    void popTo(std::size_t depth);

    /// Sent after pages were removed.
    Signal<> didPop;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Page {
        QWidget* frame;
        QPointer<QWidget> lastFocus;
    };

    void showTopPage(bool takesFocus);
    bool containsFocus() const;

    std::vector<Page> pages_;
    int barHeight_;
};

/// What the bar says above `page`. It may change while the page is shown.
void navigationTitle(QWidget& page, const std::string& title);

/// A title between two buttons, either of which may be null. The title stays centred and gives way when it is long.
QWidget* navigationBar(QWidget* leading, QWidget* title, QWidget* trailing, int height);

/// A button of a navigation bar: a glyph in the accent colour.
class BarButton : public View<QAbstractButton> {
public:
    static constexpr int side = 28;

    /// `name` is for assistive technology and the tool tip.
    BarButton(std::string glyph, const std::string& name, std::function<void()> action);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string glyph_;
};

/// Runs `action` after each click, once the button is done with the event: the action may then destroy the button.
void onClick(QAbstractButton& button, std::function<void()> action);

} // namespace zq
