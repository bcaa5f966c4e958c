/*
 * Gives widgets the panel's look by setting environment values on them instead of styling their
 * children one by one. The page style sets fonts and label colours on the content and then wraps
 * it in the scroll view, so callers must show the returned area. The section style hands back the
 * widget it was given, so it can be applied inline.
 */
#include "ZQApplication/MIDILearn/Panel/Common/PanelStyle.h"

#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Views/ControlPlatter.h"
#include "ZQApplication/Platform/Views/ControlStyle.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <QScrollArea>

namespace zq {

QScrollArea* MIDILearnAssignmentEditingViewModifier::operator()(QWidget* content) const {
    setEnvironment(*content, parameterFont, Font::body());
    setEnvironment(*content, parameterSubLabelFont, Font::subheadline());
    setEnvironment(*content, parameterLabelColor, Color::primary());
    setEnvironment(*content, parameterValueColor, Color::secondary());
    return midiLearnScrollView(content);
}

QWidget* MIDILearnAssignmentEditSectionStyleViewModifier::operator()(QWidget* section) const {
    setEnvironment(*section, listRowBackground, Color::secondarySystemFillColor());
    setEnvironment(*section, listRowSeparatorTint, Color::named("MIDILearnRowSeparator"));
    setEnvironment(*section, controlPlatter, Color::named("MIDILearnControlPlatter"));
    setEnvironment(*section, maximumTextScale, midiLearnMaximumTextScale);
    return section;
}

QScrollArea* midiLearnAssignmentEditingStyle(QWidget* content) {
    return MIDILearnAssignmentEditingViewModifier()(content);
}

QWidget* midiLearnAssignmentEditSectionStyle(QWidget* section) {
    return MIDILearnAssignmentEditSectionStyleViewModifier()(section);
}

QScrollArea* midiLearnScrollView(QWidget* content) {
    QScrollArea* area = scrollView(vStack({content}, {.padding = {midiLearnPanelMargin, 0, 0, 0}}));
    placeScrollBarInMargin(*area, midiLearnPanelMargin);
    // With an ignored size hint, a long page scrolls inside the room the panel gives it instead of
    // asking the layout for more.
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return area;
}

} // namespace zq
