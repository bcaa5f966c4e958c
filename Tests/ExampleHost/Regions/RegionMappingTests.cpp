/*
 * Checks how the rows of the region inspector map to the properties of a region, and how the
 * interactor reacts to selections, edits and messages from the host. Edits go from the wired store
 * through the interactor to the document, and the tests read the region back from there. In the
 * other direction, a change made in the document shows in the rows after the interactor has been
 * updated, which the helpers of the fixture do. The table test runs one edit per row and then adds
 * an unedited twin to find the mixed rows.
 */
#include "Edits.h"
#include "ExampleHost/Adapters/Regions/PlaybackMenus.h"
#include "ExampleHost/Adapters/Regions/RegionResources.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorInteractor.h"

namespace zq::test {
namespace {

using namespace example;
using enum RegionParameterID;
using testing::ElementsAre;

// The interactor is built in a member initializer from document, center and resources, and store
// from the interactor, so these have to keep their order.
struct RegionMapping : testing::Test {
    std::shared_ptr<SongDocument> document = std::make_shared<SongDocument>(std::make_shared<UndoHistory>());
    NotificationCenter center;
    std::vector<std::pair<TGrooveID, int>> toldQuantizations;
    MultiRegionManagerResources resources = regionResources(document, RegionScope::selection);
    std::shared_ptr<RegionInspectorInteractor> interactor = makeInteractor();
    WiredStore<RegionParameterID> store{interactor};

    std::shared_ptr<RegionInspectorInteractor> makeInteractor() {
        const auto sets = std::make_shared<RegionParameterVisibilityCalculationStrategy>([] { return true; });
        return std::make_shared<RegionInspectorInteractor>(
            resources, RegionParameterVisibility(sets, false),
            std::make_shared<RegularRegionInspectorInteractorStrategy>(resources.regionManager, nameForMultipleRegions),
            [this](TGrooveID groove) { toldQuantizations.emplace_back(groove, selected().groove); },
            regionMenuEnumerators(), center);
    }

    // Selecting marks the interactor but does not refresh the rows; the update does that.
    void select(std::string_view name, SelectionMode mode = SelectionMode::replace) {
        document->selectRegion(document->song().idOf(name), mode);
        interactor->update();
    }

    const Region& selected() const { return *findByID(document->song().regions, document->selection().regions.at(0)); }

    // Edits the region behind the inspector's back and then updates the rows. The id is taken
    // before the edit begins, and the region is looked up in the song that the edit passes in.
    void change(const std::function<void(Region&)>& change) {
        document->edit("", [&, id = selected().id](Song& song) { change(*findByID(song.regions, id)); });
        interactor->update();
    }
};

TEST_F(RegionMapping, EachRowWritesItsOwnPropertyAndIsMixedByIt) {
    using E = Edit<RegionParameterID, Region>;
    // Gain and velocity write the same property on different scales: a gain of 3.0 is 0.1, 30 to
    // the whole, and a velocity of 99 is 1.0. The tempo is stored times 10000, so 98.76 becomes
    // 987600.
    const std::vector<E> edits{
        E::set(name, std::string("Lead"), &Region::name, "Lead"),
        E::set(color, Number(4), &Region::color, 4),
        E::set(mute, true, &Region::muted, true),
        E::set(loop, true, &Region::looped, true),
        E::set(gain, Number(3.0), &Region::volumeOffset, 0.1f),
        E::set(velocity, Number(99), &Region::volumeOffset, 1.0f),
        E::number(transpose, &Region::transpose, ParameterUnit::semitones().labels.label),
        E::number(fineTune, &Region::fineTune, ParameterUnit::cent().labels.label),
        E::number(delay, &Region::delay, "tk"),
        E::set(reverse, true, &Region::reversed, true),
        E::pick(speed, "Half", &Region::speed, 0.5f),
        E::pick(pitchSource, "Song Chords", &Region::pitchSource, 1),
        E::pick(ondraAndFollowTempo, "Bars", &Region::followsTempo, 2),
        E::set(followTempo, true, &Region::followsTempo, 1),
        E::set(originalTempo, Number(98.76), &Region::originalTempo, 987600),
        E::pick(dynamics, "50%", &Region::dynamics, 3),
        E::pick(gateTime, "Legato", &Region::gateLength, 6),
        E::set(clipLength, true, &Region::clipsNotes, true),
        E::pick(fadeInStyle, "Spin Up", &Region::fadeInStyle, 1),
        E::number(fadeInTime, &Region::fadeInLength, "ms"),
        E::number(fadeInCurve, &Region::fadeInCurve),
        E::pick(fadeOutStyle, "Spin Down", &Region::fadeOutStyle, 1),
        E::pick(fadeOutType, "S-Curve", &Region::fadeOutType, 3),
        E::number(fadeOutTime, &Region::fadeOutLength, "ms"),
        E::number(fadeOutCurve, &Region::fadeOutCurve),
        E::pick(qAlgorithm, "Sorvad", &Region::usesSorvad, true),
        E::pick(quantize, "1/4 Note", &Region::groove, 3),
        E::number(qStrength, &Region::qStrength, "%"),
        E::number(qSwing, &Region::qSwing, "%"),
        E::number(qVelocity, &Region::qVelocity, "%"),
        E::number(qLength, &Region::qLength, "%"),
        E::number(qFlam, &Region::qFlam),
        E::number(qAntiFlam, &Region::qAntiFlam, "%"),
        E::number(qRange, &Region::qRange),
        E::pick(spatialPlaybackFormat, "Surround", &Region::spatialFormat, 2),
        E::set(spatialPlaybackVoiceIsolation, true, &Region::isolatesVoice, true),
        E::pick(spatialPlaybackMode, "Close", &Region::spatialMode, 1),
        E::set(spatialPlaybackAmbience, Number(50), &Region::ambienceRemoval, 0.5f),
        E::set(lock, true, &Region::isLocked, true),
        E::clock(position, &Region::position, 10 * ticksPerBeat),
        E::clock(length, &Region::length, 15 * ticksPerBeat),
    };
    // Rows that share a property become mixed together. The three spatial rows listed with an
    // empty set do not report a mix although the twin differs. A row missing here is expected to
    // make just itself mixed, which for regions includes the name.
    const std::map<RegionParameterID, std::set<RegionParameterID>> otherMixes{
        {gain, {gain, velocity}},
        {velocity, {gain, velocity}},
        {ondraAndFollowTempo, {ondraAndFollowTempo, followTempo}},
        {followTempo, {ondraAndFollowTempo, followTempo}},
        {spatialPlaybackFormat, {}},
        {spatialPlaybackVoiceIsolation, {}},
        {spatialPlaybackMode, {}},
    };

    // Copied before the loop replaces the song's regions with this one and its twin.
    Region original = document->song().regions.front();
    Region twin = original;
    twin.id = 1000;
    for (const E& edit : edits) {
        SCOPED_TRACE(rawValue(edit.id));
        document->edit("", [&](Song& song) { song.regions = {original, twin}; });
        document->selectRegion(original.id);
        store.refresh();
        Region expected = original;
        edit.expected(expected);
        edit.perform(store);
        // A whole-object comparison, so a write to a neighboring property is noticed too.
        EXPECT_TRUE(selected() == expected);

        document->selectRegion(twin.id, SelectionMode::toggle);
        interactor->update();
        EXPECT_EQ(store.mixed(), otherMixes.contains(edit.id) ? otherMixes.at(edit.id) : std::set{edit.id});
    }
}

TEST_F(RegionMapping, ConvertsBetweenTheHostsScalesAndTheShownOnes) {
    select("Gtr");
    // The stored offset is 0.2: times 30 it shows as 6.0, and times 99 it is 19.8, shown as 20.
    EXPECT_EQ(store[gain].stringValue(), "6.0");
    EXPECT_EQ(store[velocity].stringValue(), "20");
    store.step(velocity, Number(-3));
    // The step is taken from the stored 0.2, not from the rounded 20 on display. Starting from 20
    // would give 17 / 99, about 0.172 instead of 0.170.
    EXPECT_FLOAT_EQ(selected().volumeOffset, 0.2f - 3.0f / 99);

    store.step(originalTempo, Number(5));
    EXPECT_EQ(store[originalTempo].stringValue(), "120.00");
    // A tempo of 0 stands for none and shows as a dash, and a negative followsTempo reads as off.
    change([](Region& region) { region.originalTempo = 0, region.followsTempo = -1; });
    EXPECT_EQ(store[originalTempo].stringValue(), "—");
    EXPECT_FALSE(store[followTempo].boolValue());

    // A step that wrapped round would go the other way.
    store.step(transpose, Number(40000));
    EXPECT_EQ(selected().transpose, 96);
    // The lowest 64-bit integer tests the other end: the delay stops at its minimum of -999.
    store.step(delay, Number(INT64_MIN));
    EXPECT_EQ(selected().delay, -999);
}

TEST_F(RegionMapping, AmbienceTruncatesButReadsBackAsTyped) {
    select("Room");
    // A hundredth kept as a float can fall just short, as 0.29 does at about 0.28999999, and
    // cutting that off plainly could show 28. Hence every whole percentage is tried.
    for (int typed = 0; typed <= 100; ++typed) {
        store.set(spatialPlaybackAmbience, Number(typed));
        ASSERT_EQ(store[spatialPlaybackAmbience].stringValue(), std::to_string(typed));
    }
    change([](Region& region) { region.ambienceRemoval = 0.456f; });
    // 45.6 percent is cut to 45, not rounded to 46, and a step of 2 from there reads 47.
    EXPECT_EQ(store[spatialPlaybackAmbience].stringValue(), "45");
    store.step(spatialPlaybackAmbience, Number(2));
    EXPECT_EQ(store[spatialPlaybackAmbience].stringValue(), "47");
}

TEST_F(RegionMapping, TheHostHearsOfAQuantizationAfterTheRegionsHaveIt) {
    select("Gtr");
    store.pick(quantize, "1/4 Note");
    // The first 3 is the groove the host was told, the second the one already in the region during
    // the call. A call made before the write would have recorded the old groove, and a second call
    // would add another pair.
    EXPECT_THAT(toldQuantizations, ElementsAre(std::pair(3, 3)));
}

TEST_F(RegionMapping, DisabledStatesHideSomeRowsAndGreyOthers) {
    select("Room");
    EXPECT_TRUE(store[hasSpatialPlayback].boolValue() && store[spatialPlaybackAmbience].isVisible());
    EXPECT_FALSE(store[pitchSource].isVisible());
    // Mode and ambience depend on voice isolation and disappear with it, while locking leaves the
    // position visible and merely disables it.
    store.set(spatialPlaybackVoiceIsolation, false);
    EXPECT_FALSE(store[spatialPlaybackMode].isVisible() || store[spatialPlaybackAmbience].isVisible());
    store.set(lock, true);
    EXPECT_TRUE(store[position].isVisible() && !store[position].isEnabled());

    select("Steps");
    EXPECT_TRUE(store[pitchSource].isVisible() && !store[hasSpatialPlayback].boolValue());
    // The menu depends on the selected region: Own Chords is offered for Groove but not for Steps.
    EXPECT_THAT(store.menu(pitchSource), ElementsAre("Off", "Song Chords"));
    select("Groove");
    EXPECT_THAT(store.menu(pitchSource), ElementsAre("Off", "Song Chords", "Own Chords"));
}

TEST_F(RegionMapping, DifferingNamesShowAsACount) {
    EXPECT_TRUE(interactor->shouldReplaceInspector());
    select("Gtr");
    select("Steps", SelectionMode::toggle);
    EXPECT_FALSE(interactor->shouldReplaceInspector());
    EXPECT_EQ(store[name].stringValue(), "2 Regions");
    // Writes the name to both regions. They agree from then on, so the row shows the name in place
    // of the count.
    store.set(name, std::string("Both"));
    EXPECT_EQ(store[name].stringValue(), "Both");
}

TEST_F(RegionMapping, EachMessageMarksItAndPostsOnce) {
    int posts = 0;
    const Subscription observer = center.addObserver("RegionInspectorNeedsUpdateNotification", [&] { ++posts; });
    document->selectRegion(document->song().idOf("Gtr"));
    // The message marks the interactor and posts, but the rows wait for an update, so the name is
    // still empty.
    EXPECT_TRUE(interactor->needsUpdate());
    EXPECT_EQ(store[name].stringValue(), "");
    interactor->freezeDidChange();
    // One post for the selection and one for the freeze message.
    EXPECT_EQ(posts, 2);

    // One that has taken the collector over and is then dropped must not be called.
    makeInteractor()->enableUpdates();
    document->deselectAll();
    // The fixture's own interactor stays silent as well, since the collector was taken from it, so
    // the count remains at 2.
    EXPECT_EQ(posts, 2);
}

} // namespace
} // namespace zq::test
