/*
 * Adds entries to menus and lets an entry be spoken by a label that differs from its text. The
 * label is kept as a dynamic property of the action. The first labelling installs an accessibility
 * factory, which answers with a LabelledEntry for actions that carry the property and with null
 * for other objects, so that Qt falls back on its own interfaces.
 */
#include "ZQApplication/Platform/Views/MenuEntry.h"

#include "ZQApplication/Platform/Views/Strings.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QMenu>

namespace zq {

namespace {

constexpr const char* labelProperty = "accessibilityLabel";

/// Qt's own interface for a menu entry can only speak the visible text.
class LabelledEntry final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? entry().property(labelProperty).toString() : QString();
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !menu() || !menu()->isVisible();
        state.focused = menu() && menu()->activeAction() == &entry();
        state.disabled = !entry().isEnabled();
        state.checkable = entry().isCheckable();
        state.checked = entry().isChecked();
        return state;
    }

    // The menu reports the entry's place in its own coordinates, while assistive technology
    // expects screen coordinates.
    QRect rect() const override {
        return menu() ? menu()->actionGeometry(&entry()).translated(menu()->mapToGlobal(QPoint())) : QRect();
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    int childCount() const override { return entry().menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(entry().menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && entry().menu() && child->object() == entry().menu() ? 0 : -1;
    }

    // An entry offers one action: opening its submenu if it has one, otherwise being pressed.
    QStringList actionNames() const override { return {entry().menu() ? showMenuAction() : pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (!menu() || !entry().isEnabled() || !actionNames().contains(name))
            return;
        // Making the entry active opens its submenu, so the menus stay up.
        if (entry().menu())
            return menu()->setActiveAction(&entry());
        // Walks from the innermost menu out to the first parent that is not a menu, closing each,
        // as a click on the entry would.
        for (QMenu* open = menu(); open; open = qobject_cast<QMenu*>(open->parentWidget()))
            open->hide();
        entry().trigger();
    }

    // The cast must come before the conversion to void*, because the second base class lies at a
    // different address than the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

private:
    // Holds because makeInterface creates this class for a QAction only.
    QAction& entry() const { return *static_cast<QAction*>(object()); }
    // Null when the action is in no widget or the first one is not a menu, so callers check it.
    QMenu* menu() const { return qobject_cast<QMenu*>(entry().associatedObjects().value(0)); }
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    return qobject_cast<QAction*>(object) && object->property(labelProperty).isValid() ? new LabelledEntry(object)
                                                                                       : nullptr;
}

} // namespace

QAction* addMenuEntry(QMenu& menu, const QString& title, std::function<void()> action) {
    QAction* entry = menu.addAction(title);
    // The application is the receiver, so the queued call still arrives if the menu and its entry
    // are destroyed first.
    QObject::connect(entry, &QAction::triggered, qApp, std::move(action), Qt::QueuedConnection);
    return entry;
}

void accessibilityLabel(QAction& entry, const std::string& label) {
    // The static's initializer runs once, so the factory is installed a single time however many
    // entries are labelled.
    [[maybe_unused]] static const bool isInstalled = (QAccessible::installFactory(makeInterface), true);
    entry.setProperty(labelProperty, qString(label));
}

} // namespace zq
