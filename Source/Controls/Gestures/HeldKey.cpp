#include "ZQApplication/Controls/Gestures/HeldKey.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <set>

namespace zq {

namespace {

/// The keys whose repeats are being dropped.
std::set<int> droppedKeys;

/// Filters the whole application while its key is held, and ends with the hold.
class RepeatDrop final : public QObject {
public:
    explicit RepeatDrop(int key) : QObject(QCoreApplication::instance()), key_(key) {
        droppedKeys.insert(key_);
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~RepeatDrop() override { droppedKeys.erase(key_); }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != key_)
            return false;
        if (key.isAutoRepeat())
            return true;
        // Up, or down again after an up that went to another application: either way the hold is over.
        QCoreApplication::instance()->removeEventFilter(this);
        droppedKeys.erase(key_);
        deleteLater();
        return false;
    }

    int key_;
};

} // namespace

void dropRepeatsUntilReleased(int key) {
    if (!droppedKeys.contains(key))
        new RepeatDrop(key);
}

} // namespace zq
