/*
 * Gives assistive technology a text that may differ from what a field holds. Constructing the
 * first SpokenTextField installs makeInterface() with Qt, which wraps such fields in
 * SpokenTextFieldInterface. While a field has focus the interface reports its real text, cursor
 * and selection; otherwise it reports spokenValue(). The overloads at the top hide the differences
 * between QLineEdit and QPlainTextEdit, so one template serves both.
 */
#include "ZQApplication/PropertyViews/Text/SpokenTextField.h"

#include "ZQApplication/Platform/Views/Strings.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zq {

namespace {

// What the interface needs of each kind of field, in the terms of its text.
QString textOf(const QLineEdit& field) {
    return field.text();
}
QString textOf(const QPlainTextEdit& field) {
    return field.toPlainText();
}
int cursorPositionOf(const QLineEdit& field) {
    return field.cursorPosition();
}
int cursorPositionOf(const QPlainTextEdit& field) {
    return field.textCursor().position();
}
int offsetAt(QLineEdit& field, const QPoint& global) {
    return field.cursorPositionAt(field.mapFromGlobal(global));
}
int offsetAt(const QPlainTextEdit& field, const QPoint& global) {
    // The text scrolls inside the viewport, and cursorForPosition() expects that widget's
    // coordinates, not the field's.
    return field.cursorForPosition(field.viewport()->mapFromGlobal(global)).position();
}
/// On the screen; null where the field does not say.
QRect characterRectOf(const QLineEdit&, int) {
    return {};
}
QRect characterRectOf(const QPlainTextEdit& field, int offset) {
    QTextCursor cursor(field.document());
    // An offset beyond the text is brought back to its end: with 5 characters, 9 becomes 5. The
    // rectangle is that of the caret there, not of a whole glyph.
    cursor.setPosition(std::clamp(offset, 0, int(field.toPlainText().size())));
    const QRect caret = field.cursorRect(cursor);
    return {field.viewport()->mapToGlobal(caret.topLeft()), caret.size()};
}
/// Null when nothing is selected.
std::optional<std::pair<int, int>> selectionOf(const QLineEdit& field) {
    return field.hasSelectedText() ? std::optional(std::pair(field.selectionStart(), field.selectionEnd()))
                                   : std::nullopt;
}
std::optional<std::pair<int, int>> selectionOf(const QPlainTextEdit& field) {
    const QTextCursor cursor = field.textCursor();
    return cursor.hasSelection() ? std::optional(std::pair(cursor.selectionStart(), cursor.selectionEnd()))
                                 : std::nullopt;
}
void select(QLineEdit& field, int start, int end) {
    // QLineEdit wants a length, so 2 to 5 becomes a start of 2 and a length of 3.
    field.setSelection(start, end - start);
}
void select(QPlainTextEdit& field, int start, int end) {
    const auto within = [&field](int position) { return std::clamp(position, 0, int(field.toPlainText().size())); };
    QTextCursor cursor = field.textCursor();
    // The first call puts anchor and position together; the second moves the position alone, which
    // makes the selection.
    cursor.setPosition(within(start));
    cursor.setPosition(within(end), QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
}
void moveCursor(QLineEdit& field, int position) {
    field.setCursorPosition(position);
}
void moveCursor(QPlainTextEdit& field, int position) {
    // Equal ends leave a bare caret and drop any selection.
    select(field, position, position);
}
void deselect(QLineEdit& field) {
    field.deselect();
}
void deselect(QPlainTextEdit& field) {
    // textCursor() returns a copy, so the change takes effect only once it is set back.
    QTextCursor cursor = field.textCursor();
    cursor.clearSelection();
    field.setTextCursor(cursor);
}
void insert(QLineEdit& field, const QString& text) {
    // As in the other overload, selected text is replaced by the insertion; replaceText() relies
    // on this.
    field.insert(text);
}
void insert(QPlainTextEdit& field, const QString& text) {
    field.insertPlainText(text);
}

/// Qt's own interfaces for text fields always speak the text in them.
template <class Field>
class SpokenTextFieldInterface final : public QAccessibleWidget,
                                       public QAccessibleTextInterface,
                                       public QAccessibleEditableTextInterface {
public:
    explicit SpokenTextFieldInterface(Field* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override {
        // Only the value is replaced; the name, description and other kinds still come from the
        // widget.
        return kind == QAccessible::Value ? shown() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field().isReadOnly();
        state.readOnly = field().isReadOnly();
        state.selectableText = true;
        state.multiLine = std::is_same_v<Field, QPlainTextEdit>;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts to each interface are needed before the result turns into void*, because the
        // bases lie at different addresses within the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface, over what is shown to assistive technology.
    QString text(int start, int end) const override { return shown().mid(start, end < 0 ? -1 : end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override {
        // Without focus, or where the field gives no rectangle, the whole field stands in for the
        // character.
        const QRect character = isEditing() ? characterRectOf(field(), offset) : QRect();
        return character.isNull() ? rect() : character;
    }
    // Positions on the screen belong to the field's own text, which may not be what is reported
    // without focus; -1 then says there is no offset.
    int offsetAtPoint(const QPoint& point) const override { return isEditing() ? offsetAt(field(), point) : -1; }
    int cursorPosition() const override { return isEditing() ? cursorPositionOf(field()) : 0; }
    void setCursorPosition(int position) override { moveCursor(field(), position); }
    int selectionCount() const override { return isEditing() && selectionOf(field()) ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A count of 1 guarantees that selectionOf() holds a value, so it can be dereferenced.
        // Otherwise both ends stay 0.
        if (index == 0 && selectionCount() == 1)
            std::tie(*start, *end) = *selectionOf(field());
    }
    // The fields have one selection at most, so adding one replaces the present one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { deselect(field()); }
    void setSelection(int, int start, int end) override { select(field(), start, end); }
    // Describes the entire text as a single run without attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    void scrollToSubstring(int start, int) override { moveCursor(field(), start); }

    // Editing always changes the field's own text, as typing would.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        // Qt's read-only setting stops the user but not calls from code, so it has to be checked
        // here.
        if (field().isReadOnly())
            return;
        // In "hello", replacing 1 to 3 with "a" selects "el" and gives "halo". Equal ends make it
        // a plain insertion, and an empty text a deletion.
        select(field(), start, end);
        insert(field(), text);
    }

private:
    // The cast holds because the constructor accepts nothing but a Field.
    Field& field() const { return *static_cast<Field*>(widget()); }
    bool isEditing() const { return field().hasFocus(); }
    QString shown() const {
        // QWidget and SpokenTextField are unrelated bases, so only a dynamic_cast can get from one
        // to the other.
        const auto* spoken = dynamic_cast<const SpokenTextField*>(widget());
        return isEditing() || !spoken ? textOf(field()) : qString(spoken->spokenValue());
    }
};

QAccessibleInterface* makeInterface(const QString&, QObject* object) {
    // Returning null leaves other objects to Qt's remaining factories, so ordinary text fields
    // keep their usual interface.
    if (!dynamic_cast<SpokenTextField*>(object))
        return nullptr;
    if (auto* field = qobject_cast<QLineEdit*>(object))
        return new SpokenTextFieldInterface(field);
    if (auto* field = qobject_cast<QPlainTextEdit*>(object))
        return new SpokenTextFieldInterface(field);
    return nullptr;
}

} // namespace

SpokenTextField::SpokenTextField() {
    // The static initialiser runs once, however many fields are built. The comma expression
    // supplies a value, since installFactory() returns none.
    [[maybe_unused]] static const bool isInstalled = (QAccessible::installFactory(makeInterface), true);
}

} // namespace zq
