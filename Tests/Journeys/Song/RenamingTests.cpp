#include "Journeys/SongJourney.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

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

/// A name typed for one object, with the field still being edited when the host selects another.
struct RenamingInterrupted : SongJourney {
    RenamingInterrupted() : SongJourney("region") { toggle("General"); }
};

TEST_F(RenamingInterrupted, TheTypedNameReachesNoOtherObject) {
    const auto verse = [this] { return *findByID(song().regions, song().idOf("Verse")); };
    const std::function<void()> changes[] = {
        [&] { window().document().selectTake(verse().takes.front().id); },
        [&] { window().document().selectRegion(song().idOf("Gtr Solo")); },
        [&] { window().document().selectRegion(song().idOf("Gtr Solo"), SelectionMode::toggle); },
    };
    for (int index = 0; const auto& change : changes) {
        SCOPED_TRACE(index++);
        reopen("region");
        const Song before = song();
        QLineEdit& field = *row("name").findChild<QLineEdit*>();
        click(field);
        type("Z");
        // The change and what follows it come in later turns of a running event loop, as they would for a user.
        QEventLoop loop;
        QTimer::singleShot(0, change);
        QTimer::singleShot(10, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
        settle();
        for (const Region& region : song().regions)
            EXPECT_NE(region.name, "Z");
        EXPECT_TRUE(song().regions == before.regions);
    }
}

} // namespace
} // namespace zq::test
