/*
 * Gives editing pages their common frame: an identifier, one styled form as the whole layout, and
 * a navigation title that follows a parameter.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentPage.h"

#include "ZQApplication/MIDILearn/Panel/Common/PanelStyle.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <QScrollArea>

namespace zq {

AssignmentPage::AssignmentPage(AssignmentRows rows, const std::string& identifier) : row(std::move(rows)) {
    zqAccessibilityIdentifier(*this, identifier);
}

// A second call would not replace the first form, as a Qt widget keeps the layout it already has.
void AssignmentPage::setSections(const std::vector<QWidget*>& sections, int topMargin) {
    QWidget* content =
        form(sections, {.spacing = formSectionSpacing, .padding = {0, topMargin, 0, midiLearnPanelMargin}});
    setLayout(vStackLayout({midiLearnAssignmentEditingStyle(content)}));
}

void AssignmentPage::followTitle(MIDILearnAssignmentParameterID id) {
    const auto title = row.parameter(id);
    bound(this, {title.get()}, [this, title] { navigationTitle(*this, title->stringValue()); });
}

} // namespace zq
