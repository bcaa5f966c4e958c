/*
 * Builds the menus of the region and cell inspectors and supplies the words for a cell's playback
 * settings. Menus either number their titles from 0 or pair each title with a value of its own.
 * Those that both inspectors use come from shared functions, as templates where the two need
 * different integer types.
 */
#include "ExampleHost/Adapters/Regions/PlaybackMenus.h"

#include "ZQApplication/Host/Cell/ClipTexts.h"

#include <numeric>

namespace zq::example {
namespace {

using Titles = std::vector<std::string>;

/// A menu whose values count up from 0.
template <class Value>
MenuSource<Value> numbered(const Titles& titles) {
    std::vector<typename FixedMenuItemEnumerator<Value>::Entry> entries;
    // The size is read before the entry is added, so the first title gets 0. In {"Off", "On",
    // "Bars"}, "Bars" gets 2. A title put in the middle would shift the values of those after it.
    for (const std::string& title : titles)
        entries.push_back({title, saturate<Value>(entries.size())});
    return fixedMenu<Value>(std::move(entries));
}

MenuSource<float> speeds() {
    return fixedMenu<float>({{"Quarter", 0.25f}, {"Half", 0.5f}, {"Original", 1}, {"Double", 2}, {"Quadruple", 4}});
}

MenuSource<TQuentaFollow> waysToFollow() {
    return numbered<TQuentaFollow>({"Off", "On", "Bars", "Bars and Beats"});
}

template <class Value>
MenuSource<Value> dynamics() {
    // Listed by percentage, but the values follow another order: 100% is 0, so a field left at 0
    // shows as 100%. Lines may move, but each title must keep its number.
    return fixedMenu<Value>({{"Fixed", 1}, {"25%", 2}, {"50%", 3}, {"75%", 4}, {"100%", 0}, {"150%", 5}, {"200%", 6}});
}

template <class Value>
MenuSource<Value> gateTimes() {
    // Here too 100% is 0, but the other numbers differ from those of dynamics(): 25% is 1, not 2.
    return fixedMenu<Value>({{"25%", 1}, {"50%", 2}, {"75%", 3}, {"100%", 0}, {"150%", 4}, {"200%", 5}, {"Legato", 6}});
}

MenuSource<Int> quantizeAlgorithms() {
    return numbered<Int>({"Grid", "Sorvad"});
}

MenuSource<Int> grooves() {
    // A title's place is its value, so "1/16 Note" is 5 and "1/4 Triplet" is 7.
    return numbered<Int>({"Off", "1/1 Note", "1/2 Note", "1/4 Note", "1/8 Note", "1/16 Note", "1/32 Note",
                          "1/4 Triplet", "1/8 Triplet", "1/16 Triplet"});
}

// Finds each text by using the library's value as an index into a list, whose order therefore must
// not change.
class ExampleClipTexts final : public ClipTexts {
public:
    std::string textForPlayMode(JxClipPlayMode_t mode) const override { return titleAt(playModes_, mode); }
    std::string textForPlayFrom(JxClipPlayFrom_t from) const override { return titleAt(startingPoints_, from); }
    std::string textForQuantization(JxClipQuantization_t value) const override {
        return titleAt(quantizations_, value);
    }

    std::vector<JxClipQuantization_t> userSelectable() const override {
        std::vector<JxClipQuantization_t> all(quantizations_.size());
        // Fills in 0 to 7 for the eight titles. The count comes from the list, so a title added at
        // its end is offered as well.
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

private:
    // An index without a title gives an empty text; for play modes, 1 gives "While Held".
    static std::string titleAt(const Titles& titles, Int index) {
        const std::string* title = elementAt(titles, index);
        return title ? *title : std::string();
    }

    Titles playModes_{"Toggle", "While Held", "Restart"};
    Titles startingPoints_{"Beginning", "Where It Stopped", "Running Cell", "Song Position"};
    Titles quantizations_{"Like the Grid", "Off", "4 Bars", "2 Bars", "1 Bar", "1/2 Note", "1/4 Note", "1/8 Note"};
};

} // namespace

RegionInspectorMenuEnumerators regionMenuEnumerators() {
    // Designated initializers must follow the order in which the struct declares its members.
    return {.playbackSpeed = speeds(),
            .followTempo = waysToFollow(),
            .dynamics = dynamics<std::int8_t>(),
            .gateTime = gateTimes<std::int8_t>(),
            .fadeInStyle = numbered<std::int32_t>({"Volume", "Spin Up"}),
            .fadeOutStyle = numbered<std::int32_t>({"Volume", "Spin Down"}),
            .fadeType = numbered<std::int8_t>({"To Silence", "Crossfade", "Equal Power", "S-Curve"}),
            .qAlgorithm = quantizeAlgorithms(),
            .quantize = grooves(),
            .spatialFormat = numbered<SpatialOutputFormat>({"Stereo", "Binaural", "Surround"})};
}

CellInspectorMenuEnumerators cellMenuEnumerators() {
    // Cells take these two as unsigned bytes, regions as signed ones.
    return {.clipDynamics = dynamics<std::uint8_t>(),
            .clipGateTime = gateTimes<std::uint8_t>(),
            .clipSpeed = speeds(),
            .followTempo = waysToFollow(),
            .playQuantizationMode = numbered<JxClipPlayQuantizationMode_t>({"Off", "On"}),
            .cellRecordingMode = numbered<JxCellRecordingMode_t>({"New Take", "Add Notes", "Overwrite"}),
            .cellRecordAutoLengthMode =
                numbered<JxCellRecordingAutomaticLengthCombinedMode_t>({"Cell Length", "Whole Bars", "Whole Beats"}),
            .cellRecordCycle = numbered<JxCellRecordingCycleMode_t>({"Play", "Keep Recording"}),
            .qAlgorithm = quantizeAlgorithms(),
            .quantize = grooves()};
}

void installClipTexts() {
    // The static runs the installation once, however often this is called, and holds the
    // subscription until the process ends.
    static const Subscription installed = ClipTexts::install(std::make_shared<ExampleClipTexts>());
}

} // namespace zq::example
