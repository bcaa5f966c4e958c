#include "ZQApplication/PropertyViews/Text/SpokenTextField.h"

#include "ZQApplication/Platform/Views/Strings.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace zq {

namespace {

/// Qt's own interface for a line edit always speaks the text in it.
class SpokenTextFieldInterface final : public QAccessibleWidget,
                                       public QAccessibleTextInterface,
                                       public QAccessibleEditableTextInterface {
public:
    explicit SpokenTextFieldInterface(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field().isReadOnly();
        state.readOnly = field().isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface, over what is shown to assistive technology.
    QString text(int start, int end) const override { return shown().mid(start, end < 0 ? -1 : end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint& point) const override {
        return isEditing() ? field().cursorPositionAt(field().mapFromGlobal(point)) : -1;
    }
    int cursorPosition() const override { return isEditing() ? field().cursorPosition() : 0; }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }
    int selectionCount() const override { return isEditing() && field().hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && selectionCount() == 1) {
            *start = field().selectionStart();
            *end = field().selectionEnd();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field().deselect(); }
    void setSelection(int, int start, int end) override { field().setSelection(start, end - start); }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    void scrollToSubstring(int start, int) override { field().setCursorPosition(start); }

    // Editing always changes the field's own text, as typing would.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (field().isReadOnly())
            return;
        field().setSelection(start, end - start);
        field().insert(text);
    }

private:
    QLineEdit& field() const { return *static_cast<QLineEdit*>(widget()); }
    bool isEditing() const { return field().hasFocus(); }
    QString shown() const {
        const auto* spoken = dynamic_cast<const SpokenTextField*>(widget());
        return isEditing() || !spoken ? field().text() : qString(spoken->spokenValue());
    }
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    auto* field = qobject_cast<QLineEdit*>(object);
    return field && dynamic_cast<SpokenTextField*>(field) ? new SpokenTextFieldInterface(field) : nullptr;
}

} // namespace

SpokenTextField::SpokenTextField() {
    [[maybe_unused]] static const bool isInstalled = (QAccessible::installFactory(makeInterface), true);
}

} // namespace zq
