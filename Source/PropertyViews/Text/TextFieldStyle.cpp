/*
 * Gives the text editors their shared font, colours and plate, and finds the popup that has taken
 * their focus.
 */
#include "ZQApplication/PropertyViews/Text/TextFieldStyle.h"

#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

#include <QApplication>

namespace zq {

void applyTextFieldStyle(QWidget& editor) {
    // The field calls this on each refresh, and setting a font or palette sends it a change event,
    // so unchanged values are left alone.
    if (const QFont font = qFont(environment(editor, parameterFont), editor);
        font.pixelSize() != editor.font().pixelSize() || font.weight() != editor.font().weight())
        editor.setFont(font);

    const QColor text = qColor(environment(editor, parameterValueColor));
    const QColor secondary = qColor(Color::secondary());
    QPalette palette = editor.palette();
    if (palette.color(QPalette::Active, QPalette::Text) == text && palette.color(QPalette::Base).alpha() == 0 &&
        palette.color(QPalette::Disabled, QPalette::Text) == secondary)
        return;
    // Lets the plate painted beneath show through.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, text);
    // A role set without a group covers all groups, so the disabled colour must come after it.
    palette.setColor(QPalette::Disabled, QPalette::Text, secondary);
    palette.setColor(QPalette::PlaceholderText, qColor(Color::tertiaryText()));
    editor.setPalette(palette);
}

void paintTextFieldPlate(QPainter& painter, const QRect& rect, bool isEditing) {
    fillRoundedRect(painter, rect, PropertyRow::cornerRadius, Color::hostNamed("BackgroundContent"));
    strokeRoundedRect(painter, rect, PropertyRow::cornerRadius, isEditing ? Color::accent() : Color::separator(),
                      isEditing ? 2 : 1);
}

const QWidget* popupBorrowingFocus(const QFocusEvent& focusOut) {
    const QWidget* popup = QApplication::activePopupWidget();
    // With no popup open the result is null, also when no widget has the focus.
    return focusOut.reason() == Qt::PopupFocusReason || QApplication::focusWidget() == popup ? popup : nullptr;
}

} // namespace zq
