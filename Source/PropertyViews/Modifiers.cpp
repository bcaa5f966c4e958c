/*
 * Adjusts widgets for inspectors: each call operator takes a widget and returns the one to place.
 * Most change the given widget or its environment and return the same pointer, but the mark and
 * the preview wrap it in a new widget, so callers must go on with the result and not with what
 * they passed. The functions at the end build a modifier, with its defaults or the given values,
 * and apply it at once.
 */
#include "ZQApplication/PropertyViews/Modifiers.h"

#include "ZQApplication/Host/QuickHelp.h"
#include "ZQApplication/Platform/UserDefaults.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <QScrollArea>

namespace zq {

QWidget* InspectorSectionViewBackgroundViewModifier::operator()(QWidget* content) const {
    setEnvironment(*content, listRowBackground, color);
    return content;
}

QWidget* InspectorListViewBackgroundViewModifier::operator()(QWidget* content) const {
    content->setAutoFillBackground(false);
    if (const auto* area = qobject_cast<QScrollArea*>(content)) {
        area->viewport()->setAutoFillBackground(false);
        // QScrollArea::setWidget turns on the background fill of the widget it receives, so this
        // has to run after the list has its widget. An area without one only has its viewport
        // cleared.
        if (area->widget())
            area->widget()->setAutoFillBackground(false);
    }
    return content;
}

QWidget* QuickHelpAccessViewModifier::operator()(QWidget* content) const {
    setEnvironment(*content, QuickHelpAccessKey{}, quickHelpAccess);
    return content;
}

QWidget* OptionalAccessibilityIdentifierViewModifier::operator()(QWidget* content) const {
    if (accessibilityIdentifier)
        zqAccessibilityIdentifier(*content, *accessibilityIdentifier);
    return content;
}

QWidget* WorkInProgressMarkViewModifier::operator()(QWidget* content) const {
    if (!UserDefaults::standard().boolForKey("RQPrefs_ShowWorkInProgressMarkers"))
        return content;
    QWidget* mark = platter(nullptr, Color::named("workInProgress"), 0);
    mark->setFixedWidth(2);
    accessibilityHidden(*mark);
    // The mark keeps its 2 pixels beside the content. Both now sit in a new row, which replaces
    // the content for the caller.
    return hStack({mark, {content, 1}});
}

QWidget* PreviewInGroupedListViewModifier::operator()(QWidget* content) const {
    QWidget* list = form({formSection({content})});
    list->setFixedWidth(350);
    return list;
}

QWidget* inspectorSectionBackground(QWidget* content) {
    return InspectorSectionViewBackgroundViewModifier()(content);
}

QWidget* inspectorListBackground(QWidget* content) {
    return InspectorListViewBackgroundViewModifier()(content);
}

QWidget* quickHelpAccess(QWidget* content) {
    // Only the identifier is known here, so the help is asked for with a null view and the
    // rectangle that belongs to it.
    const auto show = [](const std::string& identifier) {
        QuickHelpWithQuickHelpID(identifier, nullptr, QuickHelpRectForView(nullptr));
    };
    // The second action is the first with the default identifier. It holds its own copy of the
    // lambda, because both actions outlive this call.
    return QuickHelpAccessViewModifier{{show, [show] { show(kQuickHelpDefaultQuickHelpID); }}}(content);
}

QWidget* optionalAccessibilityIdentifier(QWidget* content, std::optional<std::string> identifier) {
    return OptionalAccessibilityIdentifierViewModifier{std::move(identifier)}(content);
}

QWidget* formGroupedBackground(QWidget* content) {
    return FormGroupedBackground()(content);
}

QWidget* textBackground(QWidget* content) {
    return TextBackground()(content);
}

QWidget* previewInGroupedList(QWidget* content) {
    return PreviewInGroupedListViewModifier()(content);
}

} // namespace zq
