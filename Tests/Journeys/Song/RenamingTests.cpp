#include "Journeys/SongJourney.h"

#include <QLineEdit>

namespace zq::test {
namespace {

using namespace example;

/// A scene, and the identifier of its name row.
using NamedObject = std::pair<const char*, const char*>;

struct Renaming : SongJourney, testing::WithParamInterface<NamedObject> {
    Renaming() : SongJourney(GetParam().first) {}

    QLineEdit& nameField() const {
        if (!findShowing(pane(), GetParam().second))
            toggle("General");
        return *row(GetParam().second).findChild<QLineEdit*>();
    }

    void rename(const std::string& text) const {
        click(nameField());
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Backspace);
        type(text);
        // The typed text stays on show until the field is left.
        press(Qt::Key_Tab);
    }

    int undoSteps() const { return window().history()->stack().index(); }
};

TEST_P(Renaming, AnEmptyOrBlankNameKeepsTheOldOne) {
    const std::string old = nameField().text().toStdString();
    const Song before = song();
    for (const char* blank : {"", "   "}) {
        rename(blank);
        EXPECT_EQ(song(), before) << '"' << blank << '"';
        EXPECT_EQ(nameField().text().toStdString(), old);
    }
    EXPECT_EQ(undoSteps(), 0);

    rename(" Lead ");
    EXPECT_EQ(nameField().text(), " Lead ");
    EXPECT_EQ(undoSteps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Journeys, Renaming,
                         testing::Values(NamedObject{"region", "name"}, NamedObject{"track", "name"},
                                         NamedObject{"cell", "cellName"}));

} // namespace
} // namespace zq::test
