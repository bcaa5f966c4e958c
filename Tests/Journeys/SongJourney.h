#pragma once

#include "ExampleHost/Scenes.h"
#include "ExampleHost/Windows/Song/SongWindow.h"
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"
#include "ZQApplication/PropertyViews/PropertyRow.h"

#include <QAbstractButton>
#include <gmock/gmock.h>

namespace zq::test {

/// Opens the song window on a scene, and reads its inspector as a user would.
class SongJourney : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    explicit SongJourney(std::string_view scene) : window_(example::openScene(scene)) { settle(); }

    /// Closes the window and opens a new one, as a restart would.
    void reopen(std::string_view scene) {
        window_.reset();
        window_ = example::openScene(scene);
        settle();
    }

    example::SongWindow& window() const { return static_cast<example::SongWindow&>(*window_); }
    const example::Song& song() const { return window().document().song(); }
    const InspectorHierarchyViewModel& bar() const { return *window().inspectors().container()->hierarchyViewModel(); }

    /// Clicks a track, region or cell.
    void select(const std::string& name) const { click(tile(name)); }
    void addToSelection(const std::string& name) const { click(tile(name), {}, Qt::ControlModifier); }

    /// The row or header in the inspector with this identifier or name.
    QWidget& row(const std::string& name) const { return find(pane(), name); }
    std::string valueOf(const std::string& name) const { return accessibleValue(row(name)); }
    /// The middle of the row's control.
    QPoint controlOf(const std::string& name) const { return find<PropertyRow>(pane(), name).controlRect().center(); }

    /// Drags a value slowly; upwards is positive.
    void drag(const std::string& name, int steps) const { Drag(row(name), controlOf(name)).by(0, -4 * steps, 1000); }

    /// Opens a section that is closed, or closes it. The root is the pane unless said otherwise.
    void toggle(const std::string& title) const { toggle(title, pane()); }
    void toggle(const std::string& title, QWidget& root) const { click(header(section(title, root))); }

    Names levels() const {
        Names names;
        for (const InspectorIdentifier& level : bar().levels())
            names.push_back(level.name + (std::ssize(names) == bar().selectedLevel() ? "*" : ""));
        return names;
    }

    /// The titles, top to bottom. That of an open section ends in ":".
    Names sections() const { return sections(pane()); }
    Names sections(QWidget& root) const {
        Names titles;
        for (CollapsibleSection* view : showing<CollapsibleSection>(root))
            titles.push_back(accessibleName(header(*view)) + (view->section().isExpanded() ? ":" : ""));
        return titles;
    }

    Names rowsOf(const std::string& title) const {
        Names labels;
        for (const PropertyRow* view : showing<PropertyRow>(section(title, pane())))
            labels.push_back(view->label());
        return labels;
    }

    QWidget& pane() const { return find(window(), "inspectorPane"); }

    /// The names of what a screen reader finds in an area such as "Arrangement", in the order it reads them.
    Names spokenTiles(const std::string& area) const {
        QAccessibleInterface& list = *QAccessible::queryAccessibleInterface(&find(window(), area));
        Names names;
        for (int index = 0; index < list.childCount(); ++index) {
            if (const QAccessibleInterface* tile = list.child(index); !tile->state().invisible)
                names.push_back(tile->text(QAccessible::Name).toStdString());
        }
        return names;
    }

    QWidget& tile(const std::string& name) const {
        QWidget* inArrangement = findShowing(find(window(), "Arrangement"), name);
        return inArrangement ? *inArrangement : find(find(window(), "Cells"), name);
    }

private:
    static QWidget& header(CollapsibleSection& section) { return *showing<QAbstractButton>(section).at(0); }

    CollapsibleSection& section(const std::string& title, QWidget& root) const {
        for (CollapsibleSection* view : showing<CollapsibleSection>(root)) {
            if (accessibleName(header(*view)) == title)
                return *view;
        }
        throw std::runtime_error("No section is showing as \"" + title + "\"");
    }

    template <class Widget>
    static std::vector<Widget*> showing(QWidget& root) {
        std::vector<Widget*> found;
        for (QWidget* child : root.findChildren<QWidget*>()) {
            if (auto* widget = dynamic_cast<Widget*>(child); widget && widget->isVisible())
                found.push_back(widget);
        }
        std::ranges::stable_sort(found, {}, [&](const Widget* widget) { return widget->mapTo(&root, QPoint()).y(); });
        return found;
    }

    std::unique_ptr<example::HostWindow> window_;
};

} // namespace zq::test
