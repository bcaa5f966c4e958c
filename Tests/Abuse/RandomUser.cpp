/*
 * Plays a user who clicks, drags, types, closes windows and works through a screen reader, all at
 * random. act() draws one action. Those that aim the mouse use pointAtSomething(), which picks a
 * control and sets pointer_, pointedWindow_ and modifiers_ for the events that sendMouse() sends.
 * buttons_ lasts from one action to the next, so a drag begun in one act() goes on in later ones
 * until release(). Mouse times are counted, not measured, so that a replay does not depend on the
 * machine's speed.
 */
#include "Abuse/RandomUser.h"

#include "Abuse/BadValues.h"
#include "Abuse/WindowOrder.h"
#include "Support/Widgets.h"
#include "ZQApplication/Platform/Views/Accessibility.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>

#include <limits>

namespace zq::test {

QWidgetList showingWindows(QWidget& mainWindow) {
    QWidgetList showing = mainWindow.findChildren<QWidget*>();
    showing.prepend(&mainWindow);
    // Such as the chord popover, which belongs to no widget.
    for (QWidget* window : windowsInOrder()) {
        if (window->windowHandle()->transientParent() == mainWindow.windowHandle())
            showing.append(window);
    }
    showing.removeIf([](const QWidget* widget) { return !widget->isWindow() || !widget->isVisible(); });
    return showing;
}

namespace {

struct Action {
    int weight;
    void (RandomUser::*perform)();
};

std::string nameOf(QWidget& widget) {
    return widget.metaObject()->className() + (" " + widget.objectName().toStdString()) + " \"" +
           accessibleName(widget).substr(0, 40) + "\"";
}

bool isControl(const QWidget& widget) {
    return widget.focusPolicy() != Qt::NoFocus || dynamic_cast<const AccessibleElement*>(&widget) ||
           qobject_cast<const QMenuBar*>(&widget) || qobject_cast<const QMenu*>(&widget);
}

// The widget itself is always added, so the list is never empty. A hidden or empty child takes its
// whole subtree out with it, and child windows are left out because showingWindows() offers them
// by themselves.
void collectShowing(QWidget& widget, QWidgetList& found) {
    found.append(&widget);
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisible() && !child->size().isEmpty())
            collectShowing(*child, found);
    }
}

// Goes outwards from the widget, so with nested scroll areas the inner one moves first, and the
// point is mapped anew for each. The content of a QScrollArea sits in a viewport, which is why the
// area is two parents up.
void scrollIntoView(QWidget& widget, QPoint point) {
    for (QWidget* inner = &widget; !inner->isWindow(); inner = inner->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(inner->parentWidget()->parentWidget());
        if (area && area->widget() == inner) {
            const QPoint inContent = widget.mapTo(inner, point);
            area->ensureVisible(inContent.x(), inContent.y(), 0, 10);
        }
    }
}

} // namespace

RandomUser::RandomUser(QWidget& mainWindow, Dice& dice, std::function<void(const std::string&)> announce)
    : mainWindow_(&mainWindow), dice_(dice), announce_(std::move(announce)) {
    QGuiApplication::clipboard()->clear();
    QCoreApplication::instance()->installEventFilter(this);
    // A list or table joins the letters typed into it into one search while each follows the last within an interval of
    // real time, so that what a letter finds would follow the machine's speed. Here they are always joined, as they
    // mostly were in a quick build.
    QGuiApplication::styleHints()->setKeyboardInputInterval(std::numeric_limits<int>::max());
}

// Qt remembers a button that is down, also when its window has gone.
RandomUser::~RandomUser() {
    QGuiApplication::styleHints()->setKeyboardInputInterval(keyboardInputInterval_);
    // This window is never shown. With mainWindow_ null, sendMouse() does not swap it for the main
    // window, so a button still held is released here and not over the window under test.
    QWindow anywhere;
    mainWindow_ = nullptr;
    pointedWindow_ = &anywhere;
    release();
}

void RandomUser::act() {
    static constexpr Action whileDragging[] = {
        {24, &RandomUser::drag},
        {10, &RandomUser::release},
        {3, &RandomUser::pressKey},
        {1, &RandomUser::scroll},
        {1, &RandomUser::useScreenReader},
        {1, &RandomUser::closeWindow},
        {1, &RandomUser::switchApplication},
    };
    static constexpr Action otherwise[] = {
        {60, &RandomUser::click},      {8, &RandomUser::doubleClick},  {6, &RandomUser::rightClick},
        {20, &RandomUser::beginDrag},  {4, &RandomUser::hover},        {3, &RandomUser::scroll},
        {50, &RandomUser::pressKey},   {12, &RandomUser::typeText},    {20, &RandomUser::useScreenReader},
        {2, &RandomUser::closeWindow}, {1, &RandomUser::resizeWindow}, {1, &RandomUser::switchApplication},
    };
    std::invoke(isDragging() ? dice_.weighted(whileDragging).perform : dice_.weighted(otherwise).perform, this);
}

void RandomUser::release() {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        if (buttons_.testFlag(button)) {
            announce_("release");
            // Cleared before the event goes out, since a release reports only the buttons that are
            // still down.
            buttons_.setFlag(button, false);
            sendMouse(QEvent::MouseButtonRelease, button, 20);
        }
    }
}

void RandomUser::leaveField() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

void RandomUser::stopEditing() {
    release();
    settle();
    // Closing one popup may leave another open beneath it, hence the loop; without the break, a
    // popup that refuses to close would keep it going forever.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    leaveField();
}

void RandomUser::click() {
    beginDrag();
    release();
}

void RandomUser::doubleClick() {
    click();
    announce_("press again");
    // Does without pressButton(), whose move and added second would part the two presses. This one
    // comes 40 ms after the first, at the same point, so that Qt can take the pair for a double
    // click.
    buttons_ = Qt::LeftButton;
    sendMouse(QEvent::MouseButtonPress, Qt::LeftButton, 20);
    release();
}

void RandomUser::rightClick() {
    pointAtSomething("right-click");
    pressButton(Qt::RightButton);
    release();
}

void RandomUser::beginDrag() {
    pointAtSomething("press");
    pressButton(Qt::LeftButton);
}

void RandomUser::drag() {
    const int reach = dice_.oneOf({4, 30, 30, 300, 3000});
    // With a reach of 30 the step is up to 15 across and up to 30 up or down, and it may take the
    // pointer out of the window. Braces fix the order of the two draws; parentheses would leave it
    // to the compiler, and a seed could then run differently elsewhere.
    const QPoint step{dice_.between(-reach, reach) / 2, dice_.between(-reach, reach)};
    announce_("drag by " + std::to_string(step.x()) + ", " + std::to_string(step.y()));
    pointer_ += step;
    sendMouse(QEvent::MouseMove, Qt::NoButton, dice_.oneOf({0, 1, 16, 100, 1000}));
}

void RandomUser::hover() {
    pointAtSomething("hover over");
    sendMouse(QEvent::MouseMove, Qt::NoButton, 100);
}

void RandomUser::scroll() {
    announce_("scroll");
    QWheelEvent event(pointedWindow_ ? pointedWindow_->mapFromGlobal(pointer_) : QPoint(), pointer_, {},
                      {0, dice_.between(-5, 5) * 120}, buttons_, {}, Qt::NoScrollPhase, false);
    if (pointedWindow_ && pointedWindow_->isVisible())
        QCoreApplication::sendEvent(pointedWindow_, &event);
}

void RandomUser::pressKey() {
    static const QKeySequence shortcuts[] = {
        {"Ctrl+Z"}, {"Ctrl+Shift+Z"}, {"Ctrl+A"},     {"Ctrl+C"},   {"Ctrl+V"},      {"Ctrl+X"},    {"Shift+Tab"},
        {"Alt+Up"}, {"Shift+Down"},   {"Shift+Left"}, {"Alt+Down"}, {"Ctrl+Return"}, {"Shift+F10"}, {"Ctrl+I"},
    };
    using enum Qt::Key;
    const QKeyCombination key =
        dice_.oneIn(5) ? dice_.pick(shortcuts)[0]
                       : dice_.oneOf({Key_Tab,       Key_Tab,    Key_Tab,    Key_Escape,   Key_Return, Key_Return,
                                      Key_Space,     Key_Space,  Key_Up,     Key_Up,       Key_Down,   Key_Down,
                                      Key_Left,      Key_Right,  Key_PageUp, Key_PageDown, Key_Home,   Key_End,
                                      Key_Backspace, Key_Delete, Key_Menu,   Key_Minus,    Key_5});
    const bool isHeld = dice_.oneIn(10);
    announce_((isHeld ? "hold " : "key ") + QKeySequence(key).toString().toStdString());
    const QString text =
        key.key() == Key_Space || key.key() == Key_Minus || key.key() == Key_5 ? QString(QChar(key.key())) : QString();
    // A held key is four presses, the last three marked as repeats, and one release. keyWindow()
    // is asked each time, because a press may open or close a window.
    for (int repeat = 0; repeat < (isHeld ? 4 : 1); ++repeat)
        QTest::simulateEvent(&keyWindow(), true, key.key(), key.keyboardModifiers(), text, repeat > 0);
    QTest::simulateEvent(&keyWindow(), false, key.key(), key.keyboardModifiers(), text, false);
}

void RandomUser::typeText() {
    const std::string text = dice_.pick(dice_.oneIn(4) ? badNames() : badNumberTexts());
    const bool isPasted = text.size() > 30 || dice_.oneIn(4);
    const bool isEntered = dice_.oneIn(2);
    typeText(text, {.isPasted = isPasted, .isEntered = isEntered});
}

void RandomUser::typeText(const std::string& text, Typing how) {
    announce_((how.isPasted ? "paste \"" : "type \"") + text.substr(0, 50) + (how.isEntered ? "\" and Return" : "\""));
    const KeyTarget target = [this] { return &keyWindow(); };
    if (how.isPasted) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        sendKeyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (const char32_t character : QString::fromStdString(text).toUcs4()) {
            for (const bool isPress : {true, false}) {
                // The key is the upper-case letter, as in Qt's key codes, while the text keeps its
                // case: "a" arrives as Key_A with the text "a". Characters beyond 16 bits stay
                // whole, as the loop goes by code points.
                QTest::simulateEvent(&keyWindow(), isPress, static_cast<int>(QChar::toUpper(character)), {},
                                     QString::fromUcs4(&character, 1), false);
            }
        }
    }
    if (how.isEntered)
        sendKeyClick(target, Qt::Key_Return);
}

void RandomUser::useScreenReader() {
    QWidget& control = pickControl();
    QAccessibleInterface& element = *QAccessible::queryAccessibleInterface(&control);
    // The answers are thrown away; asking for them is what matters, as it runs the code behind
    // them.
    element.text(QAccessible::Value);
    element.text(QAccessible::Description);
    element.state();
    // As a screen reader reads a text field, and a combo box with its open list, through our own interfaces.
    if (QAccessibleTextInterface* text = element.textInterface())
        text->text(0, text->characterCount());
    for (int index = 0; index < element.childCount(); ++index) {
        if (const QAccessibleInterface* child = element.child(index))
            child->text(QAccessible::Name);
    }
    const QStringList actions = element.actionInterface() ? element.actionInterface()->actionNames() : QStringList();
    const QString action = actions.isEmpty() ? QString() : dice_.pick(actions);
    announce_("perform \"" + action.toStdString() + "\" on " + nameOf(control));
    if (!action.isEmpty())
        element.actionInterface()->doAction(action);
}

void RandomUser::closeWindow() {
    const QWidgetList showing = windows();
    QWidget& window = *dice_.pick(showing);
    announce_("close " + nameOf(window));
    window.close();
    // The main window has to come back, or the next action might find no showing window to pick
    // from.
    if (!mainWindow_->isVisible())
        showWindow(*mainWindow_);
}

void RandomUser::resizeWindow() {
    announce_("resize the window");
    mainWindow_->resize({dice_.between(300, 1300), dice_.between(300, 900)});
}

void RandomUser::switchApplication() {
    announce_("leave the application and come back");
    release();
    for (const Qt::ApplicationState state : {Qt::ApplicationInactive, Qt::ApplicationActive}) {
        // This only tells those who listen to the signal; Qt's own applicationState() stays as it
        // was. The work done on leaving gets to settle before the return is announced.
        Q_EMIT qGuiApp->applicationStateChanged(state);
        // A panel that has stepped off the screen would otherwise keep the keyboard, unknown to its widgets.
        mainWindow_->activateWindow();
        settle();
    }
}

// Qt shows a scroll bar's menu in an event loop of its own, in which nobody would ever close it.
bool RandomUser::eventFilter(QObject* watched, QEvent* event) {
    return event->type() == QEvent::ContextMenu && qobject_cast<QScrollBar*>(watched);
}

QWidgetList RandomUser::windows() const {
    return showingWindows(*mainWindow_);
}

QWidget& RandomUser::pickControl() {
    const QWidgetList showing = windows();
    // Half the draws go to the last window, where showingWindows() puts popovers that belong to no
    // widget. A modal window overrides the choice because it blocks the others, and an open popup
    // overrides both nine times in ten; the tenth may press beside it, as a user does to dismiss
    // it.
    QWidget* window = dice_.oneIn(2) ? showing.last() : dice_.pick(showing);
    if (QWidget* modal = QApplication::activeModalWidget())
        window = modal;
    if (QWidget* popup = QApplication::activePopupWidget(); popup && !dice_.oneIn(10))
        window = popup;

    QWidgetList widgets;
    collectShowing(*window, widgets);
    // Nine times in ten only controls remain. Where there are none the list stays as it is, so
    // that pick() has something to take.
    if (std::ranges::any_of(widgets, [](const QWidget* widget) { return isControl(*widget); }) && !dice_.oneIn(10))
        widgets.removeIf([](const QWidget* widget) { return !isControl(*widget); });
    return *dice_.pick(widgets);
}

void RandomUser::pointAtSomething(const std::string& purpose) {
    QWidget& control = pickControl();
    QRect area = control.rect();
    if (const auto* element = dynamic_cast<AccessibleElement*>(&control);
        element && !element->activationRect().isEmpty() && !dice_.oneIn(4))
        area = element->activationRect();
    if (const auto* bar = qobject_cast<QMenuBar*>(&control)) {
        const auto menus = bar->actions();
        area = bar->actionGeometry(dice_.pick(menus));
    }
    // QRect::right() is left + width - 1, so for a width of 0 at 5 it is 4; max() turns that into
    // the range 5 to 5.
    const QPoint point{dice_.between(area.left(), std::max(area.left(), area.right())),
                       dice_.between(area.top(), std::max(area.top(), area.bottom()))};
    modifiers_ =
        dice_.oneIn(5) ? dice_.oneOf({Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) : Qt::NoModifier;
    announce_(purpose + " " + nameOf(control));

    // Scrolling must come first, since it moves the control, and pointer_ has to hold the place on
    // the screen where the point ends up.
    scrollIntoView(control, point);
    pointer_ = control.mapToGlobal(point);
    pointedWindow_ = control.window()->windowHandle();
}

void RandomUser::pressButton(Qt::MouseButton button) {
    // There is no window manager to do this.
    if (pointedWindow_ && pointedWindow_->type() != Qt::Popup && !QApplication::activePopupWidget() &&
        pointedWindow_ != QGuiApplication::focusWindow()) {
        pointedWindow_->requestActivate();
        settle();
    }
    // The move lets the widget under the pointer notice it before the press, and the second it
    // takes keeps this press from joining an earlier one into a double click.
    sendMouse(QEvent::MouseMove, Qt::NoButton, 1000);
    buttons_ = button;
    sendMouse(QEvent::MouseButtonPress, button, 20);
}

// `QTest`'s own mouse functions complain once a drag has left the window.
void RandomUser::sendMouse(QEvent::Type type, Qt::MouseButton button, int milliseconds) {
    // When the window under the pointer is closed or destroyed during a drag, the main window gets
    // the rest of the events.
    if (!pointedWindow_ || (!pointedWindow_->isVisible() && mainWindow_))
        pointedWindow_ = mainWindow_->windowHandle();
    // Kept below a billion so that the count does not overflow: 999,999,990 plus 20 becomes 10.
    QTest::lastMouseTimestamp = (QTest::lastMouseTimestamp + milliseconds) % 1'000'000'000;
    qt_handleMouseEvent(pointedWindow_, pointedWindow_->mapFromGlobal(pointer_), pointer_, buttons_, button, type,
                        modifiers_, QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

// An open popup takes the keys ahead of the focus window. If no visible window has the focus, the
// modal or main window is activated, and if there is still no focus window, the main one gets the
// keys. Ask again for each event, as the last one may have changed the answer.
QWindow& RandomUser::keyWindow() {
    if (const QWidget* popup = QApplication::activePopupWidget())
        return *popup->windowHandle();
    if (QWindow* focused = QGuiApplication::focusWindow(); !focused || !focused->isVisible()) {
        (QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow_.data())->activateWindow();
        settle();
    }
    return QGuiApplication::focusWindow() ? *QGuiApplication::focusWindow() : *mainWindow_->windowHandle();
}

} // namespace zq::test
