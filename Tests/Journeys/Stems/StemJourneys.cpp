#include "ExampleHost/Windows/Song/StemMenu.h"
#include "Journeys/SongJourney.h"

#include <QApplication>
#include <QComboBox>

namespace zq::test {
namespace {

using testing::ElementsAre;

struct StemJourney : SongJourney {
    StemJourney() : SongJourney("stems") {}

    QWidget& sheet() const { return find(window(), "separateStems"); }
    QComboBox& presetMenu() const { return find<QComboBox>(sheet(), "preset"); }

    void pickPreset(int id) const {
        presetMenu().setFocus();
        while (presetMenu().currentIndex() > id)
            press(Qt::Key_Up);
    }

    std::vector<std::tuple<std::string, int, int>> addedTracks() const {
        std::vector<std::tuple<std::string, int, int>> added;
        for (auto index = example::sampleSong().tracks.size(); index < song().tracks.size(); ++index)
            added.emplace_back(song().tracks[index].name, song().tracks[index].color, song().tracks[index].icon);
        return added;
    }
};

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
    window().history()->undo();
    EXPECT_EQ(song(), example::sampleSong());
}

TEST_F(StemJourney, EscapeCancelsOnceButRemembersTheChoice) {
    std::vector<std::string> reports;
    const auto observer =
        window().stemMenu().separator().didReport.connect([&](const auto& text) { reports.push_back(text); });
    for (const char* box : {"guitarCheckbox", "pianoCheckbox", "separateStems/submixCheckbox"})
        click(find(sheet(), box));
    press(Qt::Key_Escape);
    EXPECT_THAT(reports, ElementsAre("Stem separation was cancelled."));
    EXPECT_TRUE(addedTracks().empty());

    window().stemMenu().openSheet();
    EXPECT_EQ(presetMenu().currentText(), "Custom");
    EXPECT_FALSE(accessibleState(find(sheet(), "pianoCheckbox")).checked);
    EXPECT_TRUE(accessibleState(find(sheet(), "separateStems/submixCheckbox")).checked);
}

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

TEST(StemSheet, ItsButtonsAndMenuGrowNoMoreThanItsLabels) {
    QFont large = QApplication::font();
    const Subscription restore([standard = large] { QApplication::setFont(standard); });
    large.setPixelSize(32);
    QApplication::setFont(large);
    const auto window = example::openScene("stems");
    settle();
    QWidget& sheet = find(*window, "separateStems");
    const int body = qFont(Font::body(), sheet).pixelSize();
    EXPECT_LT(body, 32);
    EXPECT_EQ(find<QComboBox>(sheet, "preset").font().pixelSize(), body);
    EXPECT_EQ(find(sheet, "applyButton").font().pixelSize(), body);
}

} // namespace
} // namespace zq::test
