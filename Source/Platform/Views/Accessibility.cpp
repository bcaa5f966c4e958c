#include "ZQApplication/Platform/Views/Accessibility.h"

#include "ZQApplication/Platform/Views/Strings.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace zq {

namespace {

constexpr const char* hiddenProperty = "zqAccessibilityHidden";
constexpr const char* windowProperty = "zqAccessibleWindow";

/// An empty child that lists the popups of a widget whose own interface is Qt's or the host's.
class PopupList final : public QWidget, public AccessibleElement {
public:
    explicit PopupList(QWidget& anchor) : QWidget(&anchor) {
        setFixedSize(0, 0);
        show();
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::Client; }
};

/// Whether the box's list is showing, found among the box's children rather than through `QComboBox::view()`: that
/// builds the list on its first call, which makes and drops a menu, and Qt then hands the focus to an open popup's
/// focus widget. A list that was never built is not shown, and reading the box changes nothing.
bool isListShown(const QComboBox& box) {
    const auto* list = box.findChild<QAbstractItemView*>();
    return list && list->isVisible();
}

/// Speaks for any `QComboBox`, ours or the host's. On this desktop Qt's own interface names a combo box after its
/// entry, so that a menu labelled "Preset" would be heard as "Every Stem". Here the name is the box's label (its
/// accessible name or its buddy's text) and the entry is its value.
class ComboBoxElement final : public AccessibleElement {
public:
    explicit ComboBoxElement(QComboBox& box) : box_(&box) {
        QObject::connect(&box, &QComboBox::currentTextChanged, &box, [&box] { accessibleValueDidChange(box); });
    }

    QAccessible::Role accessibleRole() const override { return QAccessible::ComboBox; }
    std::string accessibleValue() const override {
        if (!box_)
            return {};
        return (box_->isEditable() && box_->lineEdit() ? box_->lineEdit()->text() : box_->currentText()).toStdString();
    }
    void addAccessibleState(QAccessible::State& state) const override {
        state.expandable = state.hasPopup = true;
        state.expanded = box_ && isListShown(*box_);
        state.editable = box_ && box_->isEditable();
    }
    std::vector<AccessibleAction> accessibleActions() override {
        const auto toggle = [box = box_] {
            if (box && isListShown(*box))
                box->hidePopup();
            else if (box)
                box->showPopup();
        };
        return {{QAccessibleActionInterface::pressAction(), toggle},
                {QAccessibleActionInterface::showMenuAction(), toggle}};
    }
    /// An editable box shows its line edit.
    bool combinesChildren() const override { return false; }

private:
    QPointer<QComboBox> box_;
};

/// Speaks for a widget of Qt's or the host's while it is kept from assistive technology.
class SilentElement final : public AccessibleElement {
public:
    explicit SilentElement(QAccessible::Role role) : role_(role) {}

    QAccessible::Role accessibleRole() const override { return role_; }
    /// While it is not hidden, what is inside it is found as usual.
    bool combinesChildren() const override { return false; }

private:
    QAccessible::Role role_;
};

/// Presents an `AccessibleElement` to Qt. The value doubles as read-only text, because the desktop's accessibility bus
/// carries a value only as a number or as text.
class ElementInterface final : public QAccessibleWidget, public ReadOnlyTextInterface {
public:
    /// A widget that is no `AccessibleElement` brings one that speaks for it.
    explicit ElementInterface(QWidget* widget, std::shared_ptr<AccessibleElement> speaker = nullptr)
        : QAccessibleWidget(widget), speaker_(std::move(speaker)) {}

    QAccessible::Role role() const override { return element() ? element()->accessibleRole() : QAccessible::Client; }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? value() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (element())
            element()->addAccessibleState(state);
        state.invisible = state.invisible || isHidden();
        return state;
    }

    QRect rect() const override {
        const QRect whole = QAccessibleWidget::rect();
        const QRect part = element() ? element()->activationRect() : QRect();
        return part.isNull() || whole.isNull() ? whole : part.translated(whole.topLeft());
    }

    int childCount() const override { return isHidden() ? 0 : innerCount() + static_cast<int>(openPopups().size()); }
    QAccessibleInterface* child(int index) const override {
        if (isHidden())
            return nullptr;
        return index < innerCount() ? QAccessibleWidget::child(index)
                                    : QAccessible::queryAccessibleInterface(openPopups().value(index - innerCount()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (isHidden())
            return -1;
        const auto popup = child ? openPopups().indexOf(child->object()) : -1;
        return popup < 0 ? QAccessibleWidget::indexOfChild(child) : innerCount() + static_cast<int>(popup);
    }

    QStringList actionNames() const override {
        QStringList names;
        for (const auto& action : actions())
            names.append(action.name);
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        for (const auto& action : actions()) {
            if (action.name == name)
                return action.perform();
        }
        QAccessibleWidget::doAction(name);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    using ReadOnlyTextInterface::text;

private:
    QString readOnlyText() const override { return value(); }
    QRect textRect() const override { return rect(); }

    // Null while the widget is being destroyed.
    AccessibleElement* element() const {
        return speaker_ ? speaker_.get() : dynamic_cast<AccessibleElement*>(object());
    }
    bool isHidden() const { return widget() && isAccessibilityHidden(*widget()); }
    bool isCombined() const { return element() && element()->combinesChildren(); }
    int innerCount() const { return isCombined() ? 0 : QAccessibleWidget::childCount(); }
    /// Qt lists a popup neither among the application's windows nor among its parent's children.
    QObjectList openPopups() const {
        QObjectList popups;
        const QObject* anchor = dynamic_cast<PopupList*>(object()) ? object()->parent() : object();
        for (QObject* child : anchor->children()) {
            const auto* popup = qobject_cast<QWidget*>(child);
            if (popup && popup->windowType() == Qt::Popup && popup->isVisible())
                popups.append(child);
        }
        return popups;
    }
    QString value() const { return element() ? qString(element()->accessibleValue()) : QString(); }
    std::vector<AccessibleAction> actions() const {
        return element() && widget()->isEnabled() ? element()->accessibleActions() : std::vector<AccessibleAction>();
    }

    std::shared_ptr<AccessibleElement> speaker_;
};

/// Speaks for a window of plain widgets.
class WindowInterface final : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (dynamic_cast<AccessibleElement*>(widget))
        return new ElementInterface(widget);
    if (auto* box = qobject_cast<QComboBox*>(object))
        return new ElementInterface(box, std::make_shared<ComboBoxElement>(*box));
    if (widget && widget->property(hiddenProperty).isValid()) {
        const auto role = qobject_cast<QLabel*>(widget) ? QAccessible::StaticText : QAccessible::Client;
        return new ElementInterface(widget, std::make_shared<SilentElement>(role));
    }
    if (widget && widget->property(windowProperty).isValid())
        return new WindowInterface(widget);
    return nullptr;
}

/// Qt asks the factory installed last first, so ours must follow that of Qt's widgets, which the application installs
/// as it starts.
void installInterfaces() {
    static bool isInstalled = false;
    if (std::exchange(isInstalled, true))
        return;
    QAccessible::installFactory(makeInterface);
    // Qt makes an interface as soon as a combo box reports its first choice, and keeps it. No assistive technology can
    // have seen one yet.
    for (QWidget* widget : QApplication::allWidgets()) {
        QAccessibleInterface* made =
            qobject_cast<QComboBox*>(widget) ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        if (made && !dynamic_cast<ElementInterface*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

/// Before an assistive technology connects, which it does only once the event loop runs.
void installInterfacesOnceStarted() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), installInterfaces, Qt::QueuedConnection);
}

/// Drops an interface that was made for `widget` before it was told what it should say, as when it set its first text,
/// unless it is already of the kind that now speaks for it.
template <class Speaker>
void forgetInterfaceUnless(QWidget& widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
        made && !dynamic_cast<Speaker*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installInterfacesOnceStarted)

AccessibleElement::AccessibleElement() {
    installInterfaces();
}

void exposePopups(QWidget& anchor) {
    const auto isList = [](const QObject* child) { return dynamic_cast<const PopupList*>(child) != nullptr; };
    if (!dynamic_cast<AccessibleElement*>(&anchor) && std::ranges::none_of(anchor.children(), isList))
        new PopupList(anchor);
}

void accessibleValueDidChange(QWidget& widget) {
    if (!QAccessible::isActive() || !widget.isVisible())
        return;
    if (const auto* interface = QAccessible::queryAccessibleInterface(&widget)) {
        QAccessibleTextUpdateEvent event(&widget, 0, {}, interface->text(QAccessible::Value));
        QAccessible::updateAccessibility(&event);
    }
}

void accessibleStateDidChange(QWidget& widget, QAccessible::State changed) {
    if (!QAccessible::isActive() || !widget.isVisible())
        return;
    QAccessibleStateChangeEvent event(&widget, changed);
    QAccessible::updateAccessibility(&event);
}

void accessibleCheckedStateDidChange(QWidget& widget) {
    QAccessible::State changed;
    changed.checked = true;
    accessibleStateDidChange(widget, changed);
}

void accessibilityHidden(QWidget& widget, bool isHidden) {
    const bool wasKnown = widget.property(hiddenProperty).isValid();
    const bool wasHidden = isAccessibilityHidden(widget);
    if (wasKnown && wasHidden == isHidden)
        return;
    installInterfaces();
    widget.setProperty(hiddenProperty, isHidden);
    if (!wasKnown)
        forgetInterfaceUnless<ElementInterface>(widget);
    if (wasHidden != isHidden) {
        QAccessible::State changed;
        changed.invisible = true;
        accessibleStateDidChange(widget, changed);
    }
}

bool isAccessibilityHidden(const QWidget& widget) {
    return widget.property(hiddenProperty).toBool();
}

void accessibleWindow(QWidget& window) {
    if (window.property(windowProperty).isValid())
        return;
    installInterfaces();
    window.setProperty(windowProperty, true);
    forgetInterfaceUnless<WindowInterface>(window);
}

void accessibilityLabel(QWidget& widget, const std::string& label) {
    if (const QString name = qString(label); name != widget.accessibleName())
        widget.setAccessibleName(name);
}

void accessibilityHint(QWidget& widget, const std::string& hint) {
    if (const QString description = qString(hint); description != widget.accessibleDescription())
        widget.setAccessibleDescription(description);
}

void accessibilityInputLabels(QWidget& widget, const std::vector<std::string>& labels) {
    QStringList texts;
    for (const auto& label : labels)
        texts.append(qString(label));
    widget.setProperty("accessibilityInputLabels", texts);
}

void zqAccessibilityIdentifier(QWidget& widget, const std::string& identifier, bool isRoot, IdentifierScope) {
    widget.setObjectName(qString(identifier));
    if (isRoot)
        widget.setProperty("isRoot", true);
}

void zqIdentifierAdditionalParameters(QWidget& widget, const std::vector<IdentifierParameter>& parameters) {
    for (const auto& [name, value] : parameters)
        widget.setProperty(name.c_str(), value ? QVariant(qString(*value)) : QVariant());
}

} // namespace zq
