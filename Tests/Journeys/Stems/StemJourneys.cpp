/*
 * Drives the stem separation sheet and its menu in a song window by mouse and keyboard, then reads
 * back the sheet, the reports and the song. One fixture starts with the sheet already open. The
 * other starts without it and works through the menu's commands and switches. Since the sample
 * song can be built afresh at any time, a test compares against a new copy to see what was added
 * or whether an undo restored everything. The last test opens its own window, because the font has
 * to change before the window exists.
 */
#include "ExampleHost/Windows/Song/StemMenu.h"
#include "Journeys/SongJourney.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>

namespace zq::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StemJourney : SongJourney {
    StemJourney() : SongJourney("stems") {}

    // Looks the sheet up on every call, so it also finds the new sheet after one was cancelled and
    // opened again.
    QWidget& sheet() const { return find(window(), "separateStems"); }
    QComboBox& presetMenu() const { return find<QComboBox>(sheet(), "preset"); }

    // Moves upwards only: from index 5, an id of 3 takes two presses, and an id at or below the
    // current entry takes none. The box needs the focus first, because the loop ends only when the
    // keys reach it.
    void pickPreset(int id) const {
        presetMenu().setFocus();
        while (presetMenu().currentIndex() > id)
            press(Qt::Key_Up);
    }

    // Counts on new tracks being appended: everything past the length of the sample song is new.
    // The result is empty when nothing was added.
    std::vector<std::tuple<std::string, int, int>> addedTracks() const {
        std::vector<std::tuple<std::string, int, int>> added;
        for (auto index = example::sampleSong().tracks.size(); index < song().tracks.size(); ++index)
            added.emplace_back(song().tracks[index].name, song().tracks[index].color, song().tracks[index].icon);
        return added;
    }
};

// Preset 3 gives vocals and drums a track each and puts the other four stems into one submix,
// hence three tracks.
TEST_F(StemJourney, APresetAndReturnAddTheTracksAsOneUndoStep) {
    EXPECT_EQ(sheet().width(), 460);
    EXPECT_EQ(sheet().windowModality(), Qt::WindowModal);
    EXPECT_EQ(presetMenu().currentText(), "Every Stem");
    pickPreset(3);
    EXPECT_TRUE(findShowing(sheet(), "Bass, Guitar, Piano, Other"));

    press(Qt::Key_Return);
    EXPECT_FALSE(findShowing(window(), "separateStems"));
    EXPECT_THAT(addedTracks(), ElementsAre(std::tuple("Vocals", 13, 4607), std::tuple("Drums", 14, 4638),
                                           std::tuple("Submix", 19, 4643)));
    // A single undo has to remove all three tracks, and the whole song is compared so that no
    // other change can linger.
    window().history()->undo();
    EXPECT_EQ(song(), example::sampleSong());
}

TEST_F(StemJourney, EscapeCancelsOnceButRemembersTheChoice) {
    std::vector<std::string> reports;
    // Declared after the vector that its lambda holds by reference, so it is destroyed first.
    const auto observer =
        window().stemMenu().separator().didReport.connect([&](const auto& text) { reports.push_back(text); });
    for (const char* box : {"guitarCheckbox", "pianoCheckbox", "separateStems/submixCheckbox"})
        click(find(sheet(), box));
    press(Qt::Key_Escape);
    // Matches exactly one element, so a second report of the same cancellation would fail too.
    EXPECT_THAT(reports, ElementsAre("Stem separation was cancelled."));
    EXPECT_TRUE(addedTracks().empty());

    window().stemMenu().openSheet();
    EXPECT_EQ(presetMenu().currentText(), "Custom");
    EXPECT_FALSE(accessibleState(find(sheet(), "pianoCheckbox")).checked);
    EXPECT_TRUE(accessibleState(find(sheet(), "separateStems/submixCheckbox")).checked);
}

// Four clicks take all but one stem out of the submix. A submix of one counts as none, so Done
// leaves its box unchecked and the sheet has nothing to apply.
TEST_F(StemJourney, ASubmixOfOneStemLeavesNothingToApply) {
    pickPreset(1);
    click(find(sheet(), "submix/moreButton"));
    QWidget& page = find(sheet(), "separateStems/submix");
    for (const char* box : {"bassCheckbox", "guitarCheckbox", "pianoCheckbox", "otherCheckbox"})
        click(find(page, box));
    click(find(page, "Done"));

    EXPECT_FALSE(accessibleState(find(sheet(), "separateStems/submixCheckbox")).checked);
    EXPECT_FALSE(find(sheet(), "applyButton").isEnabled());
}

struct StemMenuJourney : SongJourney {
    StemMenuJourney() : SongJourney("region") {}

    // The search goes through submenus too, so a preset such as "Every Stem" is found from the top
    // menu. The text must match exactly, including the "…".
    QAction& item(const std::string& title) const {
        for (QAction* action : menu().findChildren<QAction*>()) {
            if (action->text().toStdString() == title)
                return *action;
        }
        throw std::runtime_error("No menu item \"" + title + "\"");
    }
    // Triggering a disabled action does nothing, so a test that wants the refusal of a disabled
    // command has to call the menu's method itself.
    void pick(const std::string& title) const {
        item(title).trigger();
        settle();
    }
    example::StemMenu& menu() const { return window().stemMenu(); }
};

TEST_F(StemMenuJourney, ItsSwitchesMakeItRefuseAndSayWhy) {
    std::vector<std::string> reports;
    const auto observer = menu().separator().didReport.connect([&](const auto& text) { reports.push_back(text); });
    const example::Song before = song();

    // The menu item is disabled then, but a direct caller still hears why.
    pick("Service Is Enabled");
    menu().openFourStemForm();
    settle();
    EXPECT_FALSE(findShowing(window(), "separateStems"));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("turned off")));

    // The switches toggle, so this second pick turns the service on again and leaves memory as the
    // only reason to refuse.
    pick("Service Is Enabled");
    pick("Memory Suffices");
    reports.clear();
    for (const char* title : {"Separate Stems…", "Every Stem", "Separate Four Stems…"}) {
        pick(title);
        EXPECT_FALSE(findShowing(window(), "separateStems")) << title;
    }
    EXPECT_THAT(reports, Each(HasSubstr("not enough memory")));
    // Each() also accepts an empty list, so the count is what proves that all three commands
    // reported.
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(song(), before);

    pick("Memory Suffices");
    pick("Separate Four Stems…");
    EXPECT_TRUE(findShowing(window(), "separateStems"));
}

TEST_F(StemMenuJourney, WithTheServiceOffEverySeparationCommandIsDisabled) {
    // Pops the menu up before reading it, so the states are those a user would see. The checkable
    // switches are left out because they stay enabled when the commands do not.
    const auto enabled = [this](QMenu& shown) {
        shown.popup(window().geometry().center());
        settle();
        std::vector<std::string> titles;
        for (QAction* action : shown.actions()) {
            if (action->isEnabled() && !action->isSeparator() && !action->isCheckable())
                titles.push_back(action->text().toStdString());
        }
        shown.hide();
        return titles;
    };
    QMenu& presets = *item("Separate with Preset").menu();
    EXPECT_THAT(enabled(menu()), ElementsAre("Separate Stems…", "Separate with Preset",
                                             "Separate Rhythm Section and Vocals", "Separate Four Stems…"));
    EXPECT_EQ(enabled(presets).size(), 6u);

    pick("Service Is Enabled");
    EXPECT_THAT(enabled(menu()), IsEmpty());
    EXPECT_THAT(enabled(presets), IsEmpty());
}

TEST(StemSheet, ItsButtonsAndMenuGrowNoMoreThanItsLabels) {
    QFont large = QApplication::font();
    // Keeps a copy of the font from before the change and puts it back when the test ends, however
    // it ends. The window is declared later and so is gone by then.
    const Subscription restore([standard = large] { QApplication::setFont(standard); });
    large.setPixelSize(32);
    QApplication::setFont(large);
    const auto window = example::openScene("stems");
    settle();
    QWidget& sheet = find(*window, "separateStems");
    const int body = qFont(Font::body(), sheet).pixelSize();
    // Shows that the body font is really held below the 32 pixels asked for. Without this, the
    // comparisons below would also pass if everything had grown to 32.
    EXPECT_LT(body, 32);
    EXPECT_EQ(find<QComboBox>(sheet, "preset").font().pixelSize(), body);
    EXPECT_EQ(find(sheet, "applyButton").font().pixelSize(), body);
}

} // namespace
} // namespace zq::test
