/*
 * Tours the scenes of the example host and checks in each window met that a screen reader, the Tab
 * key, a large font and a translation work. The touring tests hand a visitor to tourScene, which
 * calls it with a window and the path to it; the path goes into the failure message, so a failure
 * names its route. Helpers walk the accessibility tree, collect the keys of the string table, and
 * list the texts that belong to the host. Two plain tests at the end check the titles of four
 * windows and the contrast of the text colours, without a tour.
 */
#include "ExampleHost/Scenes.h"
#include "Journeys/EveryScene/SceneTour.h"
#include "Support/Widgets.h"
#include "ZQApplication/Inspectors/OrrinOS/ChangeSizingPopover.h"
#include "ZQApplication/Platform/Views/Label.h"
#include "ZQApplication/Platform/Views/Strings.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace zq::test {
namespace {

using testing::IsEmpty;
using Texts = std::set<std::string>;

// Each name is built as a std::string of its own, the parameter type of EveryScene. A scene added
// to example::scenes() is therefore tested without a change here, though its host texts may need a
// row in hostTexts().
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const example::Scene& scene : example::scenes())
        names.emplace_back(scene.name);
    return names;
}

// typeid on a reference gives the class of the actual widget, not QWidget. Its name has the
// compiler's own spelling, so it serves for messages and not for comparison.
std::string describe(QWidget& widget) {
    return std::string(typeid(widget).name()) + " '" + accessibleName(widget) + "' " +
           widget.objectName().toStdString();
}

// Depth first, a parent before its children. An invisible child is left out with all that lies
// beneath it, but the element passed in is visited even when it is invisible, so visitors that
// care must look at the state themselves.
void forEachElement(QAccessibleInterface& element, const std::function<void(QAccessibleInterface&)>& visit) {
    visit(element);
    for (int index = 0; index < element.childCount(); ++index) {
        if (QAccessibleInterface* child = element.child(index); child && !child->state().invisible)
            forEachElement(*child, visit);
    }
}

/// What a screen reader finds by walking down from the application.
std::set<const QObject*> accessibleObjects() {
    // An element with no QObject behind it, such as an item of a list, adds a null pointer. That
    // does no harm, because the set is only asked about real widgets.
    std::set<const QObject*> objects;
    forEachElement(*QAccessible::queryAccessibleInterface(qApp),
                   [&](const QAccessibleInterface& element) { objects.insert(element.object()); });
    return objects;
}

/// Menus and the lists of combo boxes are worked with the arrow keys.
bool isMenu(const QWidget& window) {
    // The classes are named as strings because the container of a combo box's list is private to
    // Qt and has no public header to cast with.
    return window.inherits("QMenu") || window.inherits("QComboBoxPrivateContainer");
}

/// Marks every text of the library, and notes the keys that it is asked for.
class PseudoTranslation final : public QTranslator {
public:
    // Translation starts with the construction of this object and ends with its destruction, as
    // the destructor of QTranslator takes it out of the application again. The member keys already
    // exists when the body runs, so texts may be looked up straight away.
    PseudoTranslation() { QCoreApplication::installTranslator(this); }

    // A QTranslator that has loaded no file calls itself empty, and Qt would then send no language
    // change on installing it.
    bool isEmpty() const override { return false; }
    // A null string sends Qt on to the next translator or to the source text, so the texts of
    // other contexts stay as they are. In the library's context "Play" becomes "«Play»", which no
    // longer equals its key.
    QString translate(const char* context, const char* key, const char*, int) const override {
        if (std::string_view(context) != "ZQApplication")
            return {};
        keys.insert(key);
        return "«" + QString(key) + "»";
    }

    // Mutable because translate() is const in Qt's interface and still has to record what it was
    // asked for.
    mutable Texts keys;
};

// Expects rather than asserts that the file opens, since gtest's ASSERT macros cannot be used in a
// function that returns a value.
Texts keysInStringTable() {
    QFile file(ZQ_STRING_TABLE);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    Texts keys;
    for (QXmlStreamReader reader(&file); !reader.atEnd();) {
        // Reading the element's text moves the reader on to its end tag, so the loop carries on
        // behind it. A source that occurs in several contexts ends up in the set once.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"source")
            keys.insert(reader.readElementText().toStdString());
    }
    return keys;
}

/// Texts that the example host supplies in this scene, and that the string table happens to have as well.
Texts hostTexts(const std::string& scene) {
    // Matched by how the scene's name begins, not by the whole name. A text listed here is excused
    // wherever it turns up in the scene, so a row should hold no more than the host really
    // supplies.
    static const std::pair<std::string_view, Texts> byPrefix[] = {
        {"", {"Off", "On", "Play", "Track"}},
        {"region", {"Crossfade", "Fixed"}},
        {"track", {"Note"}},
        {"floating-inspector", {"Note"}},
        {"cell", {"Cell Length", "Fixed", "Toggle"}},
        {"chord", {"Bass Note", "Chord", "Color", "Length", "Loop", "MIDI Input", "Position", "Root Note", "Scale"}},
        {"midi-learn", {"Copy", "Cut", "Delete", "Mute", "Paste", "Select Next Track", "Select Previous Track", "dB"}},
        // The debug panel shows the engine's own names.
        {"midi-learn-debug", {"Continuous"}},
        {"stems", {"Cancel", "Custom", "Done"}},
        {"four-stems", {"Cancel"}},
        {"randomize-dual", {"Value"}},
        {"pitch", {"Pitch Source", "Scale"}},
        {"gallery",
         {"Color", "Decay", "Delay", "Delay Unit", "Delay in Ticks", "Gain", "Icon", "Length", "Loop", "Mute", "Name",
          "Note", "Position", "Probability", "Quantize", "Range", "Root Note", "Transpose", "Value"}},
    };
    Texts all;
    for (const auto& [prefix, texts] : byPrefix) {
        // Rows add up: "midi-learn-debug" gets the texts of "midi-learn" as well as its own.
        // "four-stems" does not begin with "stems" and so needs its own row.
        if (scene.starts_with(prefix))
            all.insert(texts.begin(), texts.end());
    }
    return all;
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, AScreenReaderFindsEveryControlByName) {
    tourScene(GetParam(), [](QWidget& window, const std::string& path) {
        // Collected anew for each window, because the tree below the application changes as the
        // tour opens and closes things.
        const auto reachable = accessibleObjects();
        EXPECT_TRUE(reachable.contains(&window) || window.inherits("QComboBoxPrivateContainer")) << path;
        // In a menu the list is empty, so there the loop checks nothing: its entries are reached
        // with the arrows and not with Tab.
        for (QWidget* control : isMenu(window) ? QWidgetList() : showingIn(window)) {
            // A widget with a focus proxy hands the focus on, so it is no stop itself; the widget
            // that takes the focus is looked at in its own right.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                continue;
            EXPECT_TRUE(reachable.contains(control)) << path << ": " << describe(*control);
            EXPECT_NE(accessibleName(*control), "") << path << ": " << describe(*control);
        }
    });
}

TEST_P(EveryScene, AScreenReaderMeetsNoDecoration) {
    tourScene(GetParam(), [](QWidget& window, const std::string& path) {
        // Walks from the window itself rather than from the application, so a failure belongs to
        // the window that the path names.
        forEachElement(*QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface& element) {
            // A widget with none inside it draws something of its own: a glyph, a line, a slash. An empty text is
            // where a message will appear; Qt's own parts, and the items of its lists, are Qt's.
            auto* widget = qobject_cast<QWidget*>(element.object());
            // The order matters only for the first test, which keeps the rest from touching a null
            // widget. Direct children are enough to tell a container, whose children are then
            // judged one by one.
            if (!widget || !widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() ||
                element.role() == QAccessible::StaticText || widget->objectName().startsWith("qt_") ||
                element.state().invisible || element.rect().isEmpty())
                return;
            // Fails only when name and value are both blank. An element that has a value but no
            // name passes here; the test of names deals with controls of that sort.
            EXPECT_FALSE(element.text(QAccessible::Name).trimmed().isEmpty() &&
                         element.text(QAccessible::Value).trimmed().isEmpty())
                << path << ": nothing to say in " << describe(*widget);
        });
    });
}

// A screen reader announces a window or a dialog by its name as it opens, and a bare pane not at all.
TEST_P(EveryScene, AScreenReaderAnnouncesEveryWindowByItsTitle) {
    tourScene(GetParam(), [](QWidget& window, const std::string& path) {
        if (isMenu(window))
            return;
        const QAccessibleInterface& element = *QAccessible::queryAccessibleInterface(&window);
        EXPECT_THAT(element.role(), testing::AnyOf(QAccessible::Window, QAccessible::Dialog, QAccessible::AlertMessage))
            << path << ": " << describe(window);
        EXPECT_NE(element.text(QAccessible::Name).trimmed(), "") << path << ": " << describe(window);
    });
}

TEST_P(EveryScene, AMenuIsNamedByItsLabelAndNotByItsChoice) {
    tourScene(GetParam(), [](QWidget& window, const std::string& path) {
        forEachElement(*QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface& element) {
            // Hides the function isMenu() inside this visitor: that one judges a whole window,
            // this one a single element. The popup state catches elements that open a menu under
            // some other role.
            const bool isMenu = element.role() == QAccessible::ComboBox || element.role() == QAccessible::ButtonMenu ||
                                element.state().hasPopup;
            const QString name = element.text(QAccessible::Name);
            const QString value = element.text(QAccessible::Value);
            // Needed for the element that the walk starts from, which forEachElement() passes on
            // without asking whether it is visible.
            if (!isMenu || element.state().invisible)
                return;
            const std::string seen = path + ": '" + name.toStdString() + "' = '" + value.toStdString() + "'";
            EXPECT_FALSE(name.isEmpty()) << seen;
            // A menu labelled "Quantize" that shows "Off" passes. One that gives its choice as its
            // name, "Off" and "Off", leaves the listener without a word about what is being
            // chosen.
            EXPECT_NE(name, value) << seen;
        });
    });
}

TEST_P(EveryScene, TabGoesAllTheWayRoundInBothDirections) {
    tourScene(GetParam(), [](QWidget& window, const std::string& path) {
        // Without a tab stop there is no round to go, and menus are left to the arrow keys.
        if (isMenu(window) || tabStopsIn(window).empty())
            return;
        bringToFront(window);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            const auto step = [&] {
                // In the chord popover's name, Tab moves to another chord, and the arrows lead to the other controls.
                const bool takesTab =
                    dynamic_cast<ChangeSizingPopover*>(&window) && qobject_cast<QLineEdit*>(window.focusWidget());
                // Decided afresh at each press, since the focus may have entered or left the name
                // field with the press before. Down stands in for Tab there, and Up for Shift+Tab.
                press(!takesTab ? key : key == Qt::Key_Tab ? Qt::Key_Down : Qt::Key_Up);
            };
            // The first press only makes sure that the round begins on a control, as nothing need
            // have the focus when a window opens.
            step();
            const QWidget* start = window.focusWidget();
            // With stops A, B and C and the start on B, B, C and A are struck off in turn, and the
            // third press is back on B with nothing missed. The limit would be 15 presses, taken
            // from the list's size before it shrinks, so a trap for the focus cannot hang the
            // test.
            QWidgetList missed = tabStopsIn(window);
            // A control with several fields takes a few presses to cross.
            for (auto presses = 5 * missed.size(); presses > 0 && !(missed.empty() && window.focusWidget() == start);
                 --presses) {
                // Does nothing when the focus is on a widget that is not in the list or was struck
                // off before, as happens inside a control with several fields.
                missed.removeOne(window.focusWidget());
                step();
            }
            for (QWidget* control : std::as_const(missed))
                ADD_FAILURE() << path << ": " << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " misses "
                              << describe(*control);
        }
    });
}

TEST_P(EveryScene, OnlyTheChordPopoverOpensWithATextBeingEdited) {
    // Held in a variable so that the scene stays open while the focus is examined.
    const auto window = example::openScene(GetParam());
    settle();
    QWidget* focus = QApplication::focusWidget();
    // Works both ways: any other scene fails if it opens in a text field, and the chord popover
    // fails if it does not. With no focus at all both casts give null, which counts as no text
    // field.
    EXPECT_EQ(qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus), GetParam() == "chord-popover");
}

TEST_P(EveryScene, NoLabelIsCutOffAtALargeFontSize) {
    QFont large = QApplication::font();
    // The capture copies the font here, before the next line changes its size. Moved below that
    // line, it would keep the large font as the standard one.
    const Subscription restore([standard = large] { QApplication::setFont(standard); });
    large.setPixelSize(24);
    // Set before the tour opens the scene, so that the widgets are built and laid out with the
    // large font from the start.
    QApplication::setFont(large);
    tourScene(GetParam(), [](QWidget& window, const std::string& path) {
        for (QWidget* widget : showingIn(window)) {
            if (const auto* label = dynamic_cast<Label*>(widget); label && !label->text().isEmpty()) {
                // A wrapped text may need more height at its real width than its hint says, so the
                // larger of the two counts. QWidget's answer of -1, for a height that does not
                // depend on the width, loses to the hint.
                const int needed = std::max(label->sizeHint().height(), label->heightForWidth(label->width()));
                EXPECT_GE(label->height(), needed) << path << ": " << describe(*widget);
                // A label that wraps may be narrower than its hint, as it makes up for it in
                // height; one that does not wrap would lose the end of its text.
                if (!label->labelStyle().wraps) {
                    EXPECT_GE(label->width(), label->sizeHint().width()) << path << ": " << describe(*widget);
                }
            }
        }
    });
}

TEST_P(EveryScene, ATranslationChangesEveryTextOfTheStringTable) {
    // Untranslated first, so that a text which is looked up once and then kept is caught.
    tourScene(GetParam(), [](QWidget&, const std::string&) {});

    const Texts table = keysInStringTable();
    // Installed between the two tours. Its keys are therefore those of the second tour, which
    // opens the scene again and walks the same route.
    const PseudoTranslation translation;
    const Texts excused = hostTexts(GetParam());
    tourScene(GetParam(), [&](QWidget& window, const std::string& path) {
        forEachElement(*QAccessible::queryAccessibleInterface(&window), [&](const QAccessibleInterface& element) {
            for (const auto kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
                const std::string text = element.text(kind).toStdString();
                // A text such as "12" reads the same in both languages. toInt() gives 0 for words,
                // and for "0" too, so a zero is not excused as a number.
                const bool isNumber = element.text(kind).toInt() != 0;
                // A text that still equals a key has missed its translation: "Quantize" fails,
                // while "«Quantize»" is not in the table and passes.
                EXPECT_FALSE(table.contains(text) && !isNumber && !excused.contains(text)) << path << ": " << text;
            }
        });
    });

    Texts missing;
    // Both sides must be sorted in the same order, which std::set sees to. What remains are the
    // keys that the library asked for and the table lacks, not the entries of the table that went
    // unused.
    std::ranges::set_difference(translation.keys, table, std::inserter(missing, missing.end()));
    EXPECT_THAT(missing, IsEmpty()) << "Run scripts/extract-strings; it sees only keys that are written as literals";
}

TEST(LibraryWindows, AreSpokenAndShownWithTheirTitles) {
    const struct {
        std::string_view scene;
        QString title;
    } cases[] = {
        {"floating-inspector", "Track"},
        {"midi-learn", "Learn MIDI"},
        {"chord-popover", "Chord"},
        {"stems", "Stem Separation"},
    };
    for (const auto& [scene, title] : cases) {
        const auto host = example::openScene(scene);
        settle();
        QWidget* opened = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Takes a visible top-level window besides the host; if there were several, the last
            // in Qt's list would win.
            if (window->isVisible() && window != host.get())
                opened = window;
        }
        // An assertion, because the lines below use the pointer. A failure ends the test, so the
        // scenes after it in the table are not tried.
        ASSERT_NE(opened, nullptr) << scene;
        const QAccessibleInterface& element = *QAccessible::queryAccessibleInterface(opened);
        EXPECT_THAT(element.role(), testing::AnyOf(QAccessible::Window, QAccessible::Dialog)) << scene;
        EXPECT_EQ(element.text(QAccessible::Name), title) << scene;
        EXPECT_EQ(opened->windowTitle(), title) << scene;
    }
}

TEST(TextColors, StandOutFromEveryBackground) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        // The weights add up to 1, so white has a luminance of 1 and black of 0. The channels are
        // made linear first, since sRGB values do not grow in step with light.
        const auto luminance = [&](const char* name) {
            const QColor color = QColor::fromRgba(Color::named(name).resolve(appearance));
            const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
        };
        const auto expectReadable = [&](const char* text, const char* background) {
            // White on black gives 1.05 / 0.05 = 21, and black on white 1 / 21. Taking the larger
            // of the ratio and its inverse makes the order of the two colours irrelevant; 4.5 is
            // what WCAG asks of normal text at level AA.
            const double ratio = (luminance(text) + 0.05) / (luminance(background) + 0.05);
            EXPECT_GE(std::max(ratio, 1 / ratio), 4.5) << text << " on " << background;
        };
        // Five texts on six backgrounds make 30 pairs in each appearance, whether or not the
        // library shows them together.
        for (const char* text : {"primary", "secondary", "TertiaryTextColor", "accent", "destructive"}) {
            for (const char* background : {"windowBackground", "contentBackground", "buttonFace", "ButtonPlatter",
                                           "NumPadPlatter", "PopoverCell"})
                expectReadable(text, background);
        }
        expectReadable("onAccent", "accent");
    }
}

// gtest takes letters, digits and underscores in the name of a test, so "four-stems" runs as
// "four_stems". Two scenes that differed only in a dash and an underscore would collide.
INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(sceneNames()),
                         [](const auto& scene) { return qString(scene.param).replace('-', '_').toStdString(); });

} // namespace
} // namespace zq::test
