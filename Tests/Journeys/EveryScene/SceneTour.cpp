/*
 * Walks through a scene with key presses and shows the visitor the windows it comes to. run()
 * picks the route by what is in front: a popup or modal window, the MIDI-learn panel, or else
 * loose panels and then the host. explore() opens the sections, calls the visitor and tries the
 * tab stops; pressAndFollow() presses one and either visits and closes the window that opens or
 * explores the page that was pushed, which leads back into explore(). Each step lengthens the
 * path, and widgets that a press may destroy are held in QPointers.
 */
#include "Journeys/EveryScene/SceneTour.h"

#include "ExampleHost/Windows/Song/SongWindow.h"
#include "Journeys/MIDILearn/MIDILearnJourney.h"
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"
#include "ZQApplication/StemSeparation/Views/StemControls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zq::test {

namespace {

// Found by dynamic_cast, so a class derived from the wanted one counts too. The result is a
// snapshot and holds plain pointers, which are good until the widgets change.
template <class Widget>
std::vector<Widget*> allShowing(QWidget& window) {
    std::vector<Widget*> found;
    for (QWidget* widget : showingIn(window)) {
        if (auto* wanted = dynamic_cast<Widget*>(widget))
            found.push_back(wanted);
    }
    return found;
}

/// Borrows the MIDI-learn journey's clock and gestures; the rest works on any scene.
class Tour : private MIDILearnJourney {
public:
    Tour(std::string_view scene, Visitor visit) : MIDILearnJourney(scene), scene_(scene), visit_(std::move(visit)) {}

    void run() {
        // A popup comes first because it takes the keys even from a modal window beneath it.
        QWidget* front = QApplication::activePopupWidget();
        if (!front)
            front = QApplication::activeModalWidget();
        if (front)
            return tourFront(*front);
        if (dynamic_cast<example::MIDILearnWindow*>(&host()))
            return tourLearnPanel();
        for (QWidget* panel : QApplication::topLevelWidgets()) {
            if (panel->isVisible() && panel != &host())
                explore(*panel, scene_ + " > panel");
        }
        auto* song = dynamic_cast<example::SongWindow*>(&host());
        if (!song)
            return explore(host(), scene_);
        // The object that the scene opens with is toured first, under the bare scene name. The
        // pane is looked up again after each selection, so no reference to it is kept across a
        // change.
        explore(find(host(), "inspectorPane"), scene_);
        for (const std::string& name : otherObjects()) {
            song->select(name);
            explore(find(host(), "inspectorPane"), scene_ + " > " + name);
        }
    }

private:
    // The base is a gtest fixture, whose TestBody() is pure virtual. It is overridden only so that
    // a Tour can be created as an ordinary object and driven through run().
    void TestBody() override {}

    /// One of each kind that the scene's inspector has other rows for.
    std::vector<std::string> otherObjects() const {
        static const std::map<std::string, std::vector<std::string>> objects{
            {"region", {"Keys", "Verse", "Verse Take 1", "Steps", "Beat", "Groove"}},
            {"track", {"Piano", "Synth", "Drums", "Reverb"}},
            {"cell", {"Arp", "Pulse"}}};
        // Needs the exact name of the scene: a scene that merely begins with "region" has no other
        // objects to tour.
        return objects.contains(scene_) ? objects.at(scene_) : std::vector<std::string>();
    }

    void tourFront(QWidget& front) {
        // Shown as it opened, before anything is pressed. explore() shows it again with its
        // sections open, so a visitor meets this window twice under one path.
        visit_(front, scene_);
        // The submix has a page only while some stems are left out.
        if (scene_ == "stems") {
            for (const char* name : {"Vocals", "Drums", "Submix"})
                pressControl(find(front, name));
        }
        explore(front, scene_);
        // One popup may lie on another, and closing the front one uncovers the next. The host is
        // visited only when no modal window is left that would keep the keys from it.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (!QApplication::activeModalWidget())
            visit_(host(), scene_ + " > host");
    }

    void tourLearnPanel() {
        visit_(host(), scene_ + " > host");
        // The empty panel can only be seen now: learning two parameters gives it rows, and nothing
        // later on this route removes them.
        visit_(panel(), scene_ + " > empty");
        learn({"Keys.Pan", "Keys.Volume"});
        visit_(panel(), scene_);
        pressAndFollow(find(panel(), "moreMenu"), scene_);
        openRow(0);
        // at() throws if the panel shows no stack, so the tour fails here instead of reading past
        // the end. With the stack as the area, controls of the panel outside it are not pressed.
        explore(*allShowing<NavigationStack>(panel()).at(0), scene_ + " > edit");
    }

    /// Shows the visitor `area` with all its sections open, and then whatever each of its controls opens.
    void explore(QWidget& area, const std::string& path) {
        wait();
        // Sections are opened, and the visitor called, for the whole window, but only controls
        // inside `area` are pressed. That keeps the tour of an inspector out of the rest of the
        // song window.
        QWidget& window = *area.window();
        for (CollapsibleSection* section : allShowing<CollapsibleSection>(window)) {
            if (!section->section().isExpanded())
                pressControl(*section->findChild<QAbstractButton*>());
        }
        visit_(window, path);
        // Listed after the sections are open, as those bring stops of their own.
        const QWidgetList stops = tabStopsIn(window);
        // Following one control can destroy or hide the ones after it, so each is guarded and
        // checked again just before its turn.
        for (const QPointer<QWidget>& control : std::vector<QPointer<QWidget>>(stops.begin(), stops.end())) {
            if (control && control->isVisible() && area.isAncestorOf(control) && mayOpenSomething(*control))
                pressAndFollow(*control, path);
        }
    }

    /// Buttons are left alone unless they lead further in: most would close what is being toured.
    static bool mayOpenSomething(QWidget& control) {
        // A space pressed in a text field would be typed into it and change the scene.
        if (qobject_cast<QLineEdit*>(&control) || qobject_cast<QPlainTextEdit*>(&control))
            return false;
        // Has to come before the rule below, which turns buttons away.
        if (dynamic_cast<StemGlyphButton*>(&control))
            return true;
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(&control)->role();
        return !qobject_cast<QAbstractButton*>(&control) && role != QAccessible::CheckBox;
    }

    void pressControl(QWidget& control) {
        // The key goes to the focused widget of the active window, so activating, focusing and
        // pressing must keep this order.
        bringToFront(*control.window());
        control.setFocus();
        press(Qt::Key_Space);
        wait();
    }

    void pressAndFollow(QWidget& control, const std::string& from) {
        // The name is read before the press, which may change the control or destroy it.
        const std::string path = from + " > " + accessibleName(control);
        const QPointer window = control.window();
        const QPointer stack = NavigationStack::enclosing(control);
        const std::size_t depth = stack ? stack->depth() : 0;
        pressControl(control);

        QWidget* opened = QApplication::activePopupWidget();
        if (!opened)
            opened = QApplication::activeModalWidget();
        // When the control itself sits in a popup or a modal window, that window is still the
        // front one after the press and does not count as opened.
        if (opened && opened != window) {
            // Escape may delete the window and not merely hide it; a null pointer counts as
            // closed.
            const QPointer guarded = opened;
            visit_(*opened, path);
            bringToFront(*opened);
            press(Qt::Key_Escape);
            wait();
            EXPECT_FALSE(guarded && guarded->isVisible()) << "Escape does not close " << path;
        } else if (stack && stack->depth() > depth) {
            explore(*stack, path);
            // Goes back to the page that holds the control, so that the caller can go on with the
            // stops after it.
            stack->popTo(depth);
            wait();
        }
    }

    std::string scene_;
    Visitor visit_;
};

} // namespace

void tourScene(std::string_view scene, const Visitor& visit) {
    Tour(scene, visit).run();
}

QWidgetList showingIn(QWidget& window) {
    QWidgetList widgets = window.findChildren<QWidget*>();
    // findChildren() descends into windows that this one owns, hence the test of window().
    // isVisible() is also false for a widget whose parent is hidden, and the window itself is not
    // among its children.
    widgets.removeIf([&](const QWidget* widget) { return !widget->isVisible() || widget->window() != &window; });
    return widgets;
}

QWidgetList tabStopsIn(QWidget& window) {
    QWidgetList widgets = showingIn(window);
    widgets.removeIf([](const QWidget* widget) {
        return !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy();
    });
    return widgets;
}

void bringToFront(QWidget& window) {
    // A popup gets the keys simply by being open, so it is not activated; settle() follows in both
    // cases.
    if (window.windowType() != Qt::Popup)
        window.activateWindow();
    settle();
}

} // namespace zq::test
