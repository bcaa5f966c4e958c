/*
 * Tells the host which quick help to show as the pointer, the keyboard focus or a menu highlight
 * moves. Identifiers live in a dynamic property, and one shared tracker filters the events of the
 * registered widgets and menus. The tracker remembers which widget is being explained, so that a
 * late departure from another widget cannot clear the current help.
 */
#include "ZQApplication/Controls/QuickHelpAccess.h"

#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace zq {

namespace {

constexpr const char* propertyName = "quickHelpID";

/// Follows the pointer and the focus for all widgets that have quick help.
class QuickHelpTracker final : public QObject {
public:
    static QuickHelpTracker& shared() {
        static QPointer<QuickHelpTracker> tracker;
        // The tracker belongs to the application object and dies with it. The `QPointer` then
        // turns null, so a later call makes a new one instead of using a dangling pointer.
        if (!tracker)
            tracker = new QuickHelpTracker;
        return *tracker;
    }

    void show(QWidget& widget, const QString& identifier) {
        explained_ = &widget;
        environment(widget, QuickHelpAccessKey{}).showQuickHelpID(identifier.toStdString());
    }

    void withdraw(QWidget& widget) {
        if (explained_ != &widget)
            return;
        explained_ = nullptr;
        // Qt sends no Enter to a parent when the pointer returns to it from a child, so the
        // enclosing widget's help is restored here. The search stops at a window, so a popup does
        // not fall back to the widget that opened it.
        QWidget* enclosing = widget.isWindow() ? nullptr : nearestWithHelp(widget.parentWidget());
        if (enclosing && enclosing->isVisible() && enclosing->underMouse())
            show(*enclosing);
        else
            environment(widget, QuickHelpAccessKey{}).showDefaultQuickHelp();
    }

private:
    QuickHelpTracker() : QObject(qApp) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
            if (!focused || !isUsingKeyboard())
                return;
            // Focus inside a composite widget counts for the nearest ancestor with help. If there
            // is none, the old help goes, unless the pointer still rests on its widget.
            if (QWidget* widget = nearestWithHelp(focused))
                show(*widget);
            else if (explained_ && !explained_->underMouse())
                withdraw(*explained_);
        });
    }

    static QWidget* nearestWithHelp(QWidget* widget) {
        while (widget && !widget->property(propertyName).isValid())
            widget = widget->parentWidget();
        return widget;
    }

    void show(QWidget& widget) { show(widget, widget.property(propertyName).toString()); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && event->type() == QEvent::Enter && widget->property(propertyName).isValid())
            show(*widget);
        else if (widget && (event->type() == QEvent::Leave || event->type() == QEvent::Hide))
            withdraw(*widget);
        return false;
    }

    QPointer<QWidget> explained_;
};

} // namespace

void quickHelpID(QWidget& widget, const std::string& identifier) {
    widget.setProperty(propertyName, qString(identifier));
    // Qt moves a filter that is installed twice rather than adding it again, so repeated calls do
    // not duplicate events.
    widget.installEventFilter(&QuickHelpTracker::shared());
}

void quickHelpID(QAction& entry, const std::string& identifier) {
    // Connects on the first call alone, since each further connection would show the help once
    // more. The handler reads the property on every hover, so a changed identifier still takes
    // effect.
    const bool isNew = !entry.property(propertyName).isValid();
    entry.setProperty(propertyName, qString(identifier));
    auto* menu = qobject_cast<QMenu*>(entry.parent());
    if (!menu || !isNew)
        return;
    menu->installEventFilter(&QuickHelpTracker::shared());
    QObject::connect(menu, &QMenu::hovered, &entry, [menu, &entry](const QAction* hovered) {
        // Every entry with help has its own connection to the menu. A highlighted entry with help
        // is left to its own handler; one without help makes them all withdraw, and after the
        // first the rest find nothing to do.
        if (hovered == &entry)
            QuickHelpTracker::shared().show(*menu, entry.property(propertyName).toString());
        else if (!hovered->property(propertyName).isValid())
            QuickHelpTracker::shared().withdraw(*menu);
    });
}

} // namespace zq
