#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zq {

struct AccessibleAction {
    /// One of `QAccessibleActionInterface`'s names, or a localized name of the control's own.
    QString name;
    std::function<void()> perform;
};

/// Mix this into a widget that draws a control of its own, to say what assistive technology sees and can do.
/// The name is the widget's `accessibleName`, the hint its `accessibleDescription`; focus, visibility and the enabled
/// state are the widget's. No action is performed while it is disabled.
class AccessibleElement {
public:
    virtual QAccessible::Role accessibleRole() const = 0;
    /// The spoken value. Report changes with `accessibleValueDidChange`.
    virtual std::string accessibleValue() const { return {}; }
    virtual void addAccessibleState(QAccessible::State&) const {}
    virtual std::vector<AccessibleAction> accessibleActions() { return {}; }
    /// True when the widget speaks for everything inside it.
    virtual bool combinesChildren() const { return true; }
    /// The part of the widget that takes clicks, where assistive technology points; a null rectangle is the whole.
    virtual QRect activationRect() const { return {}; }

protected:
    AccessibleElement();
    virtual ~AccessibleElement() = default;
};

/// The text interface of an accessible interface whose value is read-only text, for a control that has an interface of
/// its own: the desktop's accessibility bus carries a value only as a number or as text.
class ReadOnlyTextInterface : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const override { return readOnlyText().mid(start, end < 0 ? -1 : end - start); }
    int characterCount() const override { return static_cast<int>(readOnlyText().size()); }
    QRect characterRect(int) const override { return textRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    int cursorPosition() const override { return 0; }
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

protected:
    virtual QString readOnlyText() const = 0;
    virtual QRect textRect() const = 0;
};

/// Lets assistive technology find the menus and popovers that `anchor` opens. An `AccessibleElement` needs no such
/// call.
void exposePopups(QWidget& anchor);

/// Tell a running screen reader; they cost nothing when there is none.
void accessibleValueDidChange(QWidget& widget);
void accessibleStateDidChange(QWidget& widget, QAccessible::State changed);
void accessibleCheckedStateDidChange(QWidget& widget);

/// Keeps `widget`, and all inside it, from assistive technology while `isHidden` holds: for decoration, and for a text
/// that a control beside it already speaks. It still shows and takes clicks. Its element reports itself invisible,
/// with nothing inside, so that a screen reader walks past it; the controls around it are not affected.
void accessibilityHidden(QWidget& widget, bool isHidden = true);
bool isAccessibilityHidden(const QWidget& widget);

/// Makes a window of plain widgets, which Qt presents as a bare pane that a screen reader passes over in silence, a
/// window to assistive technology: it is announced as it opens, by its accessible name or else its title.
void accessibleWindow(QWidget& window);

/// Sets the accessible name, and reports it only if it differs.
void accessibilityLabel(QWidget& widget, const std::string& label);
void accessibilityHint(QWidget& widget, const std::string& hint);
/// What a voice-control user may say; kept in the dynamic property "accessibilityInputLabels".
void accessibilityInputLabels(QWidget& widget, const std::vector<std::string>& labels);

/// What an identifier applies to.
enum class IdentifierScope { container, children, element };

struct IdentifierParameter {
    std::string name;
    std::optional<std::string> value;
};

/// The identifier by which automation finds the widget: its `objectName`. A root also has the property "isRoot".
void zqAccessibilityIdentifier(QWidget& widget, const std::string& identifier, bool isRoot = false,
                               IdentifierScope applyTo = IdentifierScope::element);
/// Each parameter becomes a dynamic property; one without a value is removed.
void zqIdentifierAdditionalParameters(QWidget& widget, const std::vector<IdentifierParameter>& parameters);

} // namespace zq
