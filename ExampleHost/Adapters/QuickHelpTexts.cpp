/*
 * Supplies the application's quick help from a fixed table of texts. The host object is handed a
 * quick help ID, looks it up and sends the text it finds, or an empty one, through its signal.
 * observeQuickHelp() makes that host the current one and connects a listener to the signal. A
 * single host serves all callers, so listeners from separate calls hear the same texts.
 */
#include "ExampleHost/Adapters/QuickHelpTexts.h"

#include "ZQApplication/Host/QuickHelp.h"

#include <map>

namespace zq::example {

namespace {

// Both sides are views of string literals, which live as long as the program, so nothing is
// copied. The lookup is exact and heeds case, as in STS_006_aCapellaPreset. A repeated ID raises
// no error and leaves just one of its texts. The map sorts by key, so the grouping here is for the
// reader.
const std::map<std::string_view, std::string_view> texts{
    {"ARR_091_RootNoteMenu", "Root Note: the note that the chord is built on."},
    {"ARR_092_ChordTypeButtons", "Chord type: the chord's basic quality."},
    {"ARR_093_ChordExtensionsButtons", "Extensions: add notes to the chord, or take them away."},
    {"ARR_094_BassNoteMenu", "Bass Note: the lowest note, where it is not the root."},
    {"ARR_095_ChordScaleMenu", "Scale: the notes that go with the chord."},
    {"ARR_096_PreviewChordButton", "Preview: play the chord."},
    {"ARR_097_UseMIDIInputButton", "MIDI Input: set the chord by playing it."},
    {"ARR_098_ChordTextField", "Chord: type a name. Tab moves on to the next chord."},

    {"SEQ_059_KeyMenu", "Key: the key that the pattern's notes keep to."},
    {"SEQ_060_ScaleMenu", "Scale: the scale that the pattern's notes keep to."},
    {"SEQ_105_PitchSourceMenu", "Pitch Source: what the pattern's pitches follow."},
    {"SEQ_112_RandomProbabilityField", "Probability: how likely each step is to be turned on."},
    {"SEQ_113_RandomModeMenu", "Mode: offset the values, or make new ones within a range."},
    {"SEQ_114_RandomOffsetField", "Offset: how far a value may move, up or down."},
    {"SEQ_115_RandomRangeFields", "Range: the lowest and the highest value to make."},
    {"SEQ_116_RandomPatternEditModeBtn", "Randomize the steps of the targeted rows."},
    {"SEQ_117_RandomNoteRowBtn", "Randomize the steps of the note rows."},
    {"SEQ_118_RandomAutoRowBtn", "Randomize the steps of the automation rows."},
    {"SEQ_119_VelocityValueBtn", "Choose whether to randomize velocities or values."},
    {"SEQ_120_RandomRowEditModeBtn", "Randomize the steps of this row."},

    {"STS_001_SplitButton", "Split the selected audio into the chosen stems."},
    {"STS_002_VocalsCheckbox", "Make a stem of the vocals."},
    {"STS_003_DrumsCheckbox", "Make a stem of the drums."},
    {"STS_004_BassCheckbox", "Make a stem of the bass."},
    {"STS_005_OtherCheckbox", "Make a stem of all other instruments."},
    {"STS_006_aCapellaPreset", "Keep only the vocals."},
    {"STS_007_instrumentalPreset", "Keep everything but the vocals."},
    {"STS_008_vocalsDrumsHarmonicsPreset", "Separate the vocals and the drums from the rest."},
    {"STS_009_vocalsDrumsBassHarmonicsPreset", "Separate the vocals, the drums and the bass from the rest."},
    {"STS_010_allSingleStemsPreset", "Make a stem of each instrument."},
    {"STS_011_vocalInstrumentalPreset", "Separate the vocals from the instruments."},
    {"STS_013_SubmixCheckbox", "Make one stem of several instruments."},
    {"STS_014_GuitarCheckbox", "Make a stem of the guitar."},
    {"STS_015_PianoCheckbox", "Make a stem of the piano."},
    {"STS_016_SubmixMoreButton", "Choose the instruments of the submix."},
    {"STS_017_SubmixVocalsCheckbox", "Include the vocals in the submix."},
    {"STS_018_SubmixDrumsCheckbox", "Include the drums in the submix."},
    {"STS_019_SubmixBassCheckbox", "Include the bass in the submix."},
    {"STS_020_SubmixGuitarCheckbox", "Include the guitar in the submix."},
    {"STS_021_SubmixPianoCheckbox", "Include the piano in the submix."},
    {"STS_022_SubmixOtherCheckbox", "Include all other instruments in the submix."},

    {"Gallery_Text", "Return or a click elsewhere commits a text; after Escape, leaving drops it."},
    {"Gallery_Switches", "Click, or press Space."},
    {"Gallery_Values", "Drag up or down, use the arrow keys, or click for a keypad."},
    {"Gallery_Choices", "Click to choose, or step with the arrow keys."},
    {"Gallery_Clocks", "Drag a field up or down. The context menu copies and pastes."},
    {"Gallery_Actions", "Each press is one undo step."},
};

// Turns calls from the library into signals. It keeps no record of the last text, so a listener
// that needs it later must store it.
class QuickHelpTexts final : public QuickHelpHost {
public:
    /// The text goes into a status line, which needs no place on the screen.
    QuickHelpRect rectForView(const QWidget*) const override { return {}; }

    // The view and the rectangle are unnamed because the text depends on the ID alone.
    // STS_002_VocalsCheckbox, for example, sends "Make a stem of the vocals."
    void showQuickHelp(const std::string& quickHelpID, const QWidget*, QuickHelpRect) override {
        const auto found = texts.find(quickHelpID);
        // An unknown ID still sends, so that a listener can clear the text it showed before. The
        // view is copied into a string because the signal carries strings.
        didChange.send(std::string(found == texts.end() ? "" : found->second));
    }

    // Public, so that observeQuickHelp() can connect to it.
    Signal<std::string> didChange;
};

} // namespace

// The host is made on the first call and kept until the process ends. Later calls install the same
// object again and add one more listener. The caller holds the returned subscription for as long
// as it wants the texts.
Subscription observeQuickHelp(std::function<void(const std::string&)> show) {
    static const auto host = std::make_shared<QuickHelpTexts>();
    setQuickHelpHost(host);
    return host->didChange.connect(std::move(show));
}

} // namespace zq::example
