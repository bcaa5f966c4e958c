#pragma once

#include "ZQApplication/Controls/QuickHelpAccess.h"
#include "ZQApplication/Platform/Color.h"

#include <QWidget>

#include <optional>
#include <string>

// The backgrounds, identifiers and quick help that inspectors and panels have in common. Each modifier is applied by
// calling it with a widget, and answers the widget to show; the functions below are the usual way to do so.

namespace zq {

/// Draws the rows of the sections inside on a plate of `color`.
struct InspectorSectionViewBackgroundViewModifier {
    Color color = Color::hostNamed("TableViewCellPlatter");

    QWidget* operator()(QWidget* content) const;
};

/// Lets whatever lies behind a list show between and around its sections.
struct InspectorListViewBackgroundViewModifier {
    QWidget* operator()(QWidget* content) const;
};

struct QuickHelpAccessViewModifier {
    QuickHelpAccess quickHelpAccess;

    QWidget* operator()(QWidget* content) const;
};

/// An empty identifier is applied; an absent one is not.
struct OptionalAccessibilityIdentifierViewModifier {
    std::optional<std::string> accessibilityIdentifier;

    QWidget* operator()(QWidget* content) const;
};

/// On the desktop, forms, text fields and rows keep their own backgrounds: these three change nothing.
struct FormGroupedBackground {
    QWidget* operator()(QWidget* content) const { return content; }
};
struct TextBackground {
    QWidget* operator()(QWidget* content) const { return content; }
};
template <class Background>
struct ListRowBackgroudOnPeltaOSOnlyViewModifier {
    Background view;

    QWidget* operator()(QWidget* content) const { return content; }
};

/// Puts a yellow line before the content if the setting "RQPrefs_ShowWorkInProgressMarkers" is on at that moment.
struct WorkInProgressMarkViewModifier {
    QWidget* operator()(QWidget* content) const;
};

/// Shows a single row as it looks inside an inspector.
struct PreviewInGroupedListViewModifier {
    QWidget* operator()(QWidget* content) const;
};

QWidget* inspectorSectionBackground(QWidget* content);
QWidget* inspectorListBackground(QWidget* content);
/// Connects every `quickHelpID` inside to the host's quick help.
QWidget* quickHelpAccess(QWidget* content);
QWidget* optionalAccessibilityIdentifier(QWidget* content, std::optional<std::string> identifier);
QWidget* formGroupedBackground(QWidget* content);
QWidget* textBackground(QWidget* content);
QWidget* previewInGroupedList(QWidget* content);

template <class Background>
QWidget* listRowBackgroudOnPeltaOSOnly(QWidget* content, Background view) {
    return ListRowBackgroudOnPeltaOSOnlyViewModifier<Background>{std::move(view)}(content);
}

} // namespace zq
