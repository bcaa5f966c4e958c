#include "ExampleHost/Windows/MIDILearn/HostControls.h"

#include "ZQApplication/Controls/Gestures/EditGuard.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/Platform/Views/Strings.h"

namespace zq::example {

void identify(QWidget& widget, const std::string& identifier, const std::string& name) {
    widget.setObjectName(qString(identifier));
    widget.setAccessibleName(qString(name));
}

void groupDragsForUndo(QAbstractSlider& slider, const std::shared_ptr<UndoHistory>& history) {
    // A slider that is hidden or destroyed in mid-drag is never released. The guard lives as long as the connections.
    const auto drag = std::make_shared<EditGuard>(slider, [history] { history->close(); });
    QObject::connect(&slider, &QAbstractSlider::sliderPressed, [drag, history] {
        if (!drag->isOpen() && drag->begin())
            history->open();
    });
    QObject::connect(&slider, &QAbstractSlider::sliderReleased, [drag] { drag->end(); });
}

QWidget* titledPlate(QWidget* heading, QWidget* content) {
    return platter(vStack({heading, content, spacer()}), Color::contentBackground(), 8, 10);
}

} // namespace zq::example
