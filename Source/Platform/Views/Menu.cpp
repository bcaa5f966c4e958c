/*
 * Builds menus that delete themselves once closed, and items whose actions run from the event loop
 * rather than inside the menu's own signal.
 */
#include "ZQApplication/Platform/Views/Menu.h"

#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QMenu>

namespace zq {

QMenu& transientMenu(QWidget& owner) {
    auto* menu = new QMenu(&owner);
    applyControlStyle(*menu);
    exposePopups(owner);
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    return *menu;
}

QAction* addMenuItem(QMenu& menu, const std::string& title, const std::string& identifier,
                     std::function<void()> action) {
    QObject* owner = &menu;
    // Climbs out of nested menus to the first object that is not one. A queued call is dropped
    // when its receiver is destroyed, and a transient menu may go before the call runs.
    while (qobject_cast<QMenu*>(owner) && owner->parent())
        owner = owner->parent();

    QAction* item = menu.addAction(withoutMnemonics(title));
    item->setObjectName(qString(identifier));
    QObject::connect(item, &QAction::triggered, owner, [owner, action = std::move(action)] {
        QMetaObject::invokeMethod(owner, action, Qt::QueuedConnection);
    });
    return item;
}

} // namespace zq
