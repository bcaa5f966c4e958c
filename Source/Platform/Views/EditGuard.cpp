#include "ZQApplication/Platform/Views/EditGuard.h"

#include "ZQApplication/Platform/Signal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <ranges>

namespace zq {

namespace {

/// The host has one undo group open at a time.
EditGuard* openGuard = nullptr;
/// The gestures under way, oldest first, whether or not they have opened an edit since.
std::vector<EditGuard*> heldGuards;
bool interrupting = false;

/// Holds the gesture of a popup while the popup is open, and ends with it.
class OpenPopup final : public QObject {
public:
    OpenPopup(QWidget& popup, std::function<void()> dismiss) : QObject(&popup), guard_(popup, {}, std::move(dismiss)) {
        popup.installEventFilter(this);
        guard_.hold();
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            guard_.end();
        return false;
    }

    EditGuard guard_;
};

/// Holds the gesture of a button from the press of the left button or of Space to its release, which is what clicks
/// it. A second mouse button, pressed or released meanwhile, neither ends that gesture nor starts it again.
class PressedButton final : public QObject {
public:
    explicit PressedButton(QAbstractButton& button)
        : QObject(&button), button_(button), guard_(button, {}, [this] { comeUp(); }) {
        button.installEventFilter(this);
    }

private:
    static bool isLeft(const QEvent& event) {
        return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
    }

    /// The keys on which a button goes down, and clicks as they come up.
    static bool isClickKey(const QEvent& event) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return !key.isAutoRepeat() && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Select);
    }

    void comeUp() {
        isInterrupted_ = true;
        button_.setDown(false);
    }

    void pressDown() {
        isInterrupted_ = false;
        guard_.hold();
    }

    /// Answers whether the release must be kept from the button, so that it does not click.
    bool comeUpFromPress() {
        guard_.end();
        return std::exchange(isInterrupted_, false);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (isLeft(*event))
                pressDown();
            return false;
        case QEvent::KeyPress:
            if (isClickKey(*event))
                pressDown();
            return false;
        case QEvent::MouseMove:
            // Coming back over the button would press it again.
            return isInterrupted_;
        case QEvent::MouseButtonRelease:
            return isLeft(*event) && comeUpFromPress();
        case QEvent::KeyRelease:
            return isClickKey(*event) && comeUpFromPress();
        default:
            return false;
        }
    }

    QAbstractButton& button_;
    EditGuard guard_;
    bool isInterrupted_ = false;
};

} // namespace

EditGuard::EditGuard(QWidget& widget, std::function<void()> endAction, std::function<void()> interruptAction)
    : widget_(widget), endAction_(std::move(endAction)), interruptAction_(std::move(interruptAction)) {}

EditGuard::~EditGuard() {
    end();
}

bool EditGuard::begin() {
    if (isOpen())
        return true;
    const QPointer<QObject> self = static_cast<QObject*>(this);
    endAny();
    if (!self)
        return false;
    openGuard = this;
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void EditGuard::hold() {
    if (!isHeld())
        heldGuards.push_back(this);
}

void EditGuard::end() {
    std::erase(heldGuards, this);
    endEdit();
}

void EditGuard::endEdit() {
    if (!isOpen())
        return;
    openGuard = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    if (const auto endAction = endAction_)
        endAction();
}

void EditGuard::endAny() {
    if (openGuard)
        openGuard->endEdit();
}

void EditGuard::interruptAny() {
    const auto interruption = replaceScoped(interrupting, true);
    // Letting go can close popups and destroy other guards, so each is looked at once and only while it exists. The
    // newest goes first: a press inside a popup ends before the popup closes.
    std::vector<QPointer<QObject>> guards;
    if (openGuard && !openGuard->isHeld())
        guards.emplace_back(static_cast<QObject*>(openGuard));
    for (EditGuard* guard : heldGuards | std::views::reverse)
        guards.emplace_back(static_cast<QObject*>(guard));
    for (const QPointer<QObject>& guard : guards) {
        if (guard)
            static_cast<EditGuard*>(guard.data())->interrupt();
    }
}

bool EditGuard::isInterrupting() {
    return interrupting;
}

void EditGuard::holdWhileOpen(QWidget& popup, std::function<void()> dismiss) {
    new OpenPopup(popup, std::move(dismiss));
}

void EditGuard::holdEachPress(QAbstractButton& button) {
    new PressedButton(button);
}

void EditGuard::interrupt() {
    // The widget still holds the mouse. Were it to keep dragging, the next move would begin a second edit, after an
    // Undo or on a selection that the drag was never meant for. A popup would take a pick or an entry for it.
    const QPointer<QObject> self = static_cast<QObject*>(this);
    if (const auto interruptAction = interruptAction_) {
        interruptAction();
    } else {
        QEvent lostMouse(QEvent::UngrabMouse);
        QCoreApplication::sendEvent(&widget_, &lostMouse);
    }
    if (self)
        end();
}

bool EditGuard::isOpen() const {
    return openGuard == this;
}

bool EditGuard::isHeld() const {
    return std::ranges::find(heldGuards, this) != heldGuards.end();
}

bool EditGuard::isInterruptedBy(const QObject& receiver, const QEvent& event) const {
    switch (event.type()) {
    case QEvent::Hide:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
        return &receiver == &widget_;
    case QEvent::EnabledChange:
        return !widget_.isEnabled();
    case QEvent::MouseButtonPress:
        return receiver.isWidgetType() && !widget_.isAncestorOf(static_cast<const QWidget*>(&receiver));
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

bool EditGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!isInterruptedBy(*watched, *event))
        return false;
    const QPointer receiver = watched;
    interrupt();
    return !receiver;
}

} // namespace zq
