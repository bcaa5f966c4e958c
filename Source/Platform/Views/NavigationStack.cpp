/*
 * Keeps a stack of pages in one layout with only the top one visible. Pushing hides the current
 * frame, remembers its focus and adds a frame made of a bar and the new page; popping discards
 * frames and uncovers the one below. Both park the focus on the stack while frames change and
 * finish in showTopPage, which hands it on. Handlers may destroy the stack along the way, so a
 * guarded pointer is checked after steps that can run them.
 */
#include "ZQApplication/Platform/Views/NavigationStack.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QKeyEvent>
#include <QPainter>

namespace zq {

// The root is the first entry and has no focus to restore yet. It is never popped, since depth
// counts only what lies above it.
NavigationStack::NavigationStack(QWidget* root, int barHeight) : pages_{{root, nullptr}}, barHeight_(barHeight) {
    setLayout(vStackLayout({root}));
}

// The search starts at the parent, so a stack passed in finds the one around it, not itself.
NavigationStack* NavigationStack::enclosing(const QWidget& widget) {
    for (QWidget* ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* stack = dynamic_cast<NavigationStack*>(ancestor))
            return stack;
    }
    return nullptr;
}

void NavigationStack::push(QWidget* page) {
    if (!page)
        page = new QWidget;
    auto* back =
        new BarButton("chevron-left", localized("Back", "Button that returns to the previous page"), [this, page] {
            // A second click that was already on its way must not take the next page too.
            if (page->isVisibleTo(this))
                pop();
        });
    zqAccessibilityIdentifier(*back, "backButton");
    auto* title =
        new Label(page->windowTitle().toStdString(), {.font = Font::headline(), .alignment = Qt::AlignCenter});
    zqAccessibilityIdentifier(*title, "navigationTitle");
    // The bar follows later calls of navigationTitle, which go through the window title.
    connect(page, &QWidget::windowTitleChanged, title, &QLabel::setText);

    const bool hadFocus = containsFocus();
    QWidget* covered = pages_.back().frame;
    pages_.back().lastFocus = hadFocus ? window()->focusWidget() : nullptr;
    // Hiding the focused control would send the focus on as if Tab had been pressed.
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    covered->hide();

    // The back button is stored as the page's last focus, so showTopPage puts the focus there when
    // the page first appears.
    pages_.push_back({vStack({navigationBar(back, title, nullptr, barHeight_), {page, 1}}, {.spacing = 0}), back});
    layout()->addWidget(pages_.back().frame);
    showTopPage(hadFocus);
}

void NavigationStack::pop() {
    if (depth() > 0)
        popTo(depth() - 1);
}

void NavigationStack::popTo(std::size_t newDepth) {
    if (newDepth >= depth())
        return;
    // From depth 3, popTo(1) discards two frames but shows a page and sends didPop once.
    const QPointer self(this);
    const bool hadFocus = containsFocus();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    while (self && depth() > newDepth) {
        QWidget* frame = pages_.back().frame;
        // The entry goes first, so depth is already right for code that runs while the frame is
        // discarded.
        pages_.pop_back();
        discard(frame);
    }
    if (self)
        showTopPage(hadFocus);
    if (self)
        didPop.send();
}

void NavigationStack::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel) && depth() > 0)
        pop();
    else
        event->ignore();
}

void NavigationStack::showTopPage(bool takesFocus) {
    // A page may call the host when it appears.
    const QPointer self(this);
    // A copy, because a page that pushes or pops while it is being shown changes the vector.
    const Page top = pages_.back();
    top.frame->show();
    if (!self)
        return;
    restoreFocusOrder(*this);
    // Focus that was outside the stack stays where it is, and a remembered control that is gone or
    // hidden is passed over.
    if (takesFocus && top.lastFocus && top.lastFocus->isVisibleTo(this))
        top.lastFocus->setFocus(Qt::OtherFocusReason);
}

bool NavigationStack::containsFocus() const {
    return isAncestorOf(window()->focusWidget());
}

void navigationTitle(QWidget& page, const std::string& title) {
    page.setWindowTitle(qString(title));
    accessibilityLabel(page, title);
}

QWidget* navigationBar(QWidget* leading, QWidget* title, QWidget* trailing, int height) {
    // A missing button leaves a gap of the same width, which keeps the title centred.
    const auto buttonOrGap = [](QWidget* button) { return button ? StackItem(button) : gap(BarButton::side); };
    QWidget* bar =
        hStack({buttonOrGap(leading), {title, 1}, buttonOrGap(trailing)}, {.spacing = 0, .padding = {10, 0}});
    title->setContentsMargins(6, 0, 6, 0);
    bar->setFixedHeight(height);
    return bar;
}

BarButton::BarButton(std::string glyph, const std::string& name, std::function<void()> action)
    : glyph_(std::move(glyph)) {
    setFixedSize(side, side);
    // Repaints the button when the pointer enters or leaves, which the background in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
    setToolTip(qString(name));
    accessibilityLabel(*this, name);
    onClick(*this, std::move(action));
}

void BarButton::paintEvent(QPaintEvent*) {
    constexpr double radius = 7;
    QPainter painter(this);
    if (underMouse() || isDown())
        fillRoundedRect(painter, rect(), radius, Color::secondarySystemFillColor());
    drawGlyph(painter, glyph_, rect().adjusted(5, 5, -5, -5), Color::accent().opacity(isDown() ? 0.6 : 1));
    drawFocusRing(painter, *this, rect(), radius);
}

void onClick(QAbstractButton& button, std::function<void()> action) {
    QObject::connect(
        &button, &QAbstractButton::clicked, &button,
        [action = std::move(action)] {
            // The copy keeps what the action captured alive while it runs, even if it destroys the
            // button. An empty action is skipped.
            if (const auto kept = action)
                kept();
        },
        Qt::QueuedConnection);
}

} // namespace zq
