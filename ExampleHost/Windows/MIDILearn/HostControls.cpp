#include "ExampleHost/Windows/MIDILearn/HostControls.h"

#include "Platform/Views/Stack.h"
#include "Platform/Views/Strings.h"

namespace zq::example {

void identify(QWidget& widget, const std::string& identifier, const std::string& name) {
    widget.setObjectName(qString(identifier));
    widget.setAccessibleName(qString(name));
}

void groupDragsForUndo(QAbstractSlider& slider, std::shared_ptr<UndoHistory> history) {
    // It lives as long as the connections, so a slider that goes in mid-drag closes its group.
    struct Drag {
        std::shared_ptr<UndoHistory> history;
        std::optional<UndoGroup> group;
    };
    const auto drag = std::make_shared<Drag>();
    drag->history = std::move(history);
    QObject::connect(&slider, &QAbstractSlider::sliderPressed, [drag] { drag->group.emplace(*drag->history); });
    QObject::connect(&slider, &QAbstractSlider::sliderReleased, [drag] { drag->group.reset(); });
}

QWidget* titledPlate(QWidget* heading, QWidget* content) {
    return platter(vStack({heading, content, spacer()}), Color::contentBackground(), 8, 10);
}

} // namespace zq::example
