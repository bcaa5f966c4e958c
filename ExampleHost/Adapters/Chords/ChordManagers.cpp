/*
 * Lets the chord inspectors read and edit the selected chords and chord groups of a song document.
 * Both managers hold a SelectedObjects, which finds the selected objects by their IDs: getters
 * show the first one, mixedStateForParamID() tells whether the others differ, and setters go
 * through it with the name of the edit. Positions and lengths are stored in MIDI ticks and
 * converted at this border. The chord manager also tells its delegate about each song change, and
 * can take chords from an instrument.
 */
#include "ExampleHost/Adapters/Chords/ChordManagers.h"

#include "ExampleHost/Adapters/Regions/PlaybackLimits.h"
#include "ZQApplication/Platform/Text.h"

namespace zq::example {

namespace {

// A chord stores its scale as an index into the table below, so reordering the table changes the
// meaning of stored values.
struct ChordScale {
    const char* name;
    // Bit n stands for the note n semitones above the root. Ionian has bits 0, 2, 4, 5, 7, 9 and
    // 11. A mask of 0 marks the automatic entry, and setScale() finds entries by mask, so the
    // masks must differ.
    std::uint32_t semitones;
    /// The order in which the automatic scale tries it, the more usual mode first; 0 never.
    int automaticOrder;
};

constexpr std::array<ChordScale, 7> chordScales{{
    {"Automatic", 0, 0},
    {"Ionian", 0b101010110101, 1},
    {"Dorian", 0b011010101101, 4},
    {"Phrygian", 0b010110101011, 6},
    {"Lydian", 0b101011010101, 5},
    {"Mixolydian", 0b011010110101, 2},
    {"Aeolian", 0b010110101101, 3},
}};

/// The most usual mode that holds every note of the chord, its bass too. There is none for chords such as the
/// augmented, diminished or altered ones: naming a mode of the list for them would contradict one of their notes.
const ChordScale* automaticScale(const Harmony& chord) {
    // Collects the chord as a mask of the same form. A root with the intervals 4, 7 and 10 gives
    // 0b010010010001, which only Mixolydian covers: Ionian and Lydian lack bit 10, and the other
    // three lack bit 4.
    std::uint32_t notes = 0;
    for (const int interval : chord.intervals())
        notes |= std::uint32_t{1} << interval;
    if (chord.bass)
        notes |= std::uint32_t{1} << ((chord.bass->keyNr - chord.root.keyNr) % 12 + 12) % 12;
    const ChordScale* found = nullptr;
    for (const ChordScale& scale : chordScales) {
        // A mode fits if it has all the chord's bits; among those that fit, the lowest order wins.
        // A minor triad, with the intervals 0, 3 and 7, fits Dorian (4), Phrygian (6) and Aeolian
        // (3), and so gets Aeolian.
        if (scale.automaticOrder > 0 && (scale.semitones & notes) == notes &&
            (!found || scale.automaticOrder < found->automaticOrder))
            found = &scale;
    }
    return found;
}

class HarmonyManager final : public ZQMultiHarmonyManager {
public:
    HarmonyManager(std::shared_ptr<SongDocument> document, std::shared_ptr<ChordInstrument> instrument)
        : chords_(std::move(document),
                  [](const Song& song, const SongDocument& open) {
                      return objectsWithIDs(song.chords, open.selection().chords);
                  }),
          instrument_(std::move(instrument)) {
        // Passes on every kind of change, selection included, without saying which. The callback
        // captures `this`, so the connection must not outlive the manager.
        songObserver_ = chords_.document().didChange.connect([this](SongChange) {
            if (delegate_)
                delegate_->chordsDidChange();
        });
    }

    ZQMultiHarmonyManagerDelegate* delegate() const override { return delegate_; }
    // The delegate is not owned. It must be reset to null here before it is destroyed, because the
    // next song change would call it.
    void setDelegate(ZQMultiHarmonyManagerDelegate* delegate) override { delegate_ = delegate; }

    Int count() const override { return std::ssize(chords_.all()); }
    // With nothing selected, all parameters are disabled alike.
    bool disabledStateForParamID(THarmonyParamID) const override { return count() == 0; }

    bool mixedStateForParamID(THarmonyParamID id) const override {
        switch (id) {
        case THarmonyParamID::name:
            return chords_.isMixed(&Chord::harmony);
        case THarmonyParamID::rootNote:
            return chords_.isMixed([](const Chord& chord) { return chord.harmony.root; });
        case THarmonyParamID::bassNote:
            // A chord without a bass of its own counts as having its root there, as in bassNote().
            // A chord with no bass and one whose bass equals its root are therefore not mixed.
            return chords_.isMixed([](const Chord& chord) { return chord.harmony.bass.value_or(chord.harmony.root); });
        case THarmonyParamID::scale:
            return chords_.isMixed(&Chord::scale);
        case THarmonyParamID::position:
            return chords_.isMixed(&Chord::position);
        case THarmonyParamID::length:
            return chords_.isMixed(&Chord::length);
        }
        return false;
    }

    std::string name() const override { return harmony().name(); }
    std::string narrelName() const override { return harmony().spokenName(); }

    // A name that cannot be read changes nothing, but is still announced, so that the field shows the chord again.
    void setName(const std::string& name) override {
        // Parses once, before any chord is visited. It uses edit() and not editChords(), so a name
        // can also put a chord where there was none.
        edit([parsed = Harmony::parse(name)](Harmony& chord) { chord = parsed.value_or(chord); });
    }

    KeyEnhValue rootNote() const override { return harmony().root; }
    void setRootNote(KeyEnhValue note) override {
        edit([note](Harmony& chord) {
            // "No Chord" resets the whole harmony. Another note keeps the type and the options,
            // but the bass is not carried over. As with a name, places without a chord are edited
            // too.
            chord = note == KeyEnhValue::noChordForce ? Harmony() : Harmony{note, chord.type, chord.options};
        });
    }
    // Offers the same notes as the bass menu, after an entry that removes the chord.
    void rootNotes(const NoteVisitor& visit) const override {
        visit(KeyEnhValue::noChordForce, "No Chord");
        bassNotes(visit);
    }

    KeyEnhValue bassNote() const override { return harmony().bass.value_or(harmony().root); }
    void setBassNote(KeyEnhValue note) override {
        editChords([note](Harmony& chord) { chord.setBass(note); });
    }
    void bassNotes(const NoteVisitor& visit) const override {
        for (const KeyEnhValue note : noteSpellings())
            visit(note, noteName(note));
    }

    ScaleValue scale() const override {
        // An index outside the table yields null and is shown as automatic.
        const ChordScale* scale = elementAt(chordScales, chords_.first().scale);
        return scaleValue(scale ? *scale : chordScales.front());
    }
    void setScale(ScaleValue scale) override {
        // Looks only at the mask and ignores the root in the argument, so the chord keeps its own
        // root. The mask of Dorian stores 2; a mask that is not in the table stores 0, the
        // automatic scale.
        const auto* found = std::ranges::find(chordScales, scale.semitones, &ChordScale::semitones);
        chords_.set("Change Chord Scale", &Chord::scale, found == chordScales.end() ? 0 : found - chordScales.begin());
    }
    void scales(const ScaleVisitor& visit) const override {
        // The prefix ends in a space so that a mode can follow it, and is empty where there is no
        // chord.
        const std::string root = harmony().isChord() ? noteName(harmony().root) + " " : "";
        // Without a mode that fits, the root alone.
        const ChordScale* fitting = automaticScale(harmony());
        // For a root named C with the intervals 0, 4, 7 and 10 this gives "C Mixolydian". If no
        // mode fits, trimming takes the space off the prefix and leaves "C".
        const std::string automatic = fitting ? root + fitting->name : std::string(trimmed(root));
        for (const ChordScale& entry : chordScales) {
            // Only the automatic entry has a second text, such as "Auto: C Mixolydian", which
            // names the mode it stands for at present.
            if (scaleValue(entry).isAutomatic)
                visit(scaleValue(entry), entry.name, "Auto: " + automatic);
            else
                visit(scaleValue(entry), root + entry.name, std::nullopt);
        }
    }

    TDialogChordTypeWithStatus chordType() const override {
        // Compares the types alone. Chords that differ only in their options still show a type,
        // and the title then follows the options of the first chord.
        if (chords_.isMixed([](const Chord& chord) { return chord.harmony.type; }))
            return {TDialogChordType::none};
        return {harmony().type, TDialogElementStatus::on,
                harmony().options.empty() ? TButtonTitleID::standard : TButtonTitleID::alternative};
    }
    void setChordType(TDialogChordType type) override {
        editChords([type](Harmony& chord) { chord.setType(type); });
    }

    void options(const std::function<void(TDialogChordOptionWithStatus)>& visit) const override {
        for (const TDialogChordOption option : allChordOptions()) {
            // Compares the complete status that each chord gives for the option. If the chords
            // disagree, the option is passed without a status; otherwise the first chord's status
            // stands for all.
            const auto status = [option](const Chord& chord) { return chord.harmony.status(option); };
            visit(chords_.isMixed(status) ? TDialogChordOptionWithStatus{option} : status(chords_.first()));
        }
    }
    void addOption(TDialogChordOption option) override {
        editChords([option](Harmony& chord) { chord.add(option); });
    }
    void removeOption(TDialogChordOption option) override {
        editChords([option](Harmony& chord) { chord.options.erase(option); });
    }

    // The subscription itself is the flag, so there is no separate state to keep in step with it.
    bool useMidiInput() const override { return static_cast<bool>(midiInput_); }
    void startUseMidiInput() override {
        // A played chord travels as its name through setName(), so it is parsed and applied to the
        // selection just like typed text.
        midiInput_ = instrument_->didPlay.connect([this](const Harmony& played) { setName(played.name()); });
        instrument_->isListening = true;
    }
    void stopUseMidiInput() override {
        // Undoes both halves of startUseMidiInput(): the connection, which useMidiInput() reports,
        // and the instrument's listening state.
        midiInput_.cancel();
        instrument_->isListening = false;
    }
    void previewChord() override { instrument_->sounding = "Previewing " + harmony().notes(); }

    WClock position() const override { return WClock::fromMIDITicks(chords_.first().position); }
    void setPosition(WClock clock) override {
        // Hands over a target for the selection, where changePositionRelativeBy() hands over a
        // distance. Both use the same edit name and the same limits.
        chords_.set("Move Chord", &Chord::position, clock.toMIDITicks(), limits::position);
    }
    void changePositionRelativeBy(WSignedLength distance) override {
        chords_.change("Move Chord", &Chord::position, distance.toMIDITicks(), limits::position);
    }

    WLength length() const override { return WLength::fromMIDITicks(chords_.first().length); }
    void setLength(WLength length) override {
        chords_.set("Resize Chord", &Chord::length, length.toMIDITicks(), limits::length);
    }
    void changeLengthRelativeBy(WSignedLength difference) override {
        chords_.change("Resize Chord", &Chord::length, difference.toMIDITicks(), limits::length);
    }

private:
    const Harmony& harmony() const { return chords_.first().harmony; }
    // The root is that of the first selected chord, whichever scale is described. The automatic
    // flag follows from the mask of 0, so the table needs no field for it.
    ScaleValue scaleValue(const ChordScale& scale) const { return {rootNote(), scale.semitones, scale.semitones == 0}; }

    // All changes to a harmony come through here and share one edit name; scale, position and
    // length have their own.
    void edit(const std::function<void(Harmony&)>& change) {
        chords_.edit("Change Chord", [&](Chord& chord) { change(chord.harmony); });
    }

    /// Leaves out the places that have no chord.
    void editChords(const std::function<void(Harmony&)>& change) {
        edit([&](Harmony& chord) {
            if (chord.isChord())
                change(chord);
        });
    }

    SelectedObjects<Chord> chords_;
    // Dereferenced without a check when MIDI input starts or stops and in previewChord(), so it
    // must not be null.
    std::shared_ptr<ChordInstrument> instrument_;
    ZQMultiHarmonyManagerDelegate* delegate_ = nullptr;
    Subscription songObserver_;
    Subscription midiInput_;
};

// Follows the pattern of the chord manager, but has no delegate and does not observe the document.
// In the chord inspectors, changes are reported by the message collector.
class ChordGroupManager final : public ZQMultiChordGroupManagerProtocol {
public:
    explicit ChordGroupManager(std::shared_ptr<SongDocument> document)
        : groups_(std::move(document), [](const Song& song, const SongDocument& open) {
              // Takes the selected IDs from the document and the groups from the song it is given.
              return objectsWithIDs(song.chordGroups, open.selection().chordGroups);
          }) {}

    Int count() const override { return std::ssize(groups_.all()); }
    bool disabledStateForParamID(TChordGroupParamID) const override { return count() == 0; }

    bool mixedStateForParamID(TChordGroupParamID id) const override {
        switch (id) {
        case TChordGroupParamID::color:
            return groups_.isMixed(&ChordGroup::color);
        case TChordGroupParamID::loop:
            return groups_.isMixed(&ChordGroup::loops);
        case TChordGroupParamID::position:
            return groups_.isMixed(&ChordGroup::position);
        case TChordGroupParamID::length:
            return groups_.isMixed(&ChordGroup::length);
        }
        return false;
    }

    std::int32_t color() const override { return groups_.first().color; }
    // Passes no limits, unlike position and length, so the color number is handed on as it comes.
    void setColor(std::int32_t color) override { groups_.set("Color Chord Group", &ChordGroup::color, color); }

    bool loop() const override { return groups_.first().loops; }
    void setLoop(bool loops) override { groups_.set("Loop Chord Group", &ChordGroup::loops, loops); }

    WClock position() const override { return WClock::fromMIDITicks(groups_.first().position); }
    void setPosition(WClock clock) override {
        groups_.set("Move Chord Group", &ChordGroup::position, clock.toMIDITicks(), limits::position);
    }
    void setPositionRelative(WSignedLength distance) override {
        // Takes a signed distance in ticks, so a negative one moves towards the start, within the
        // position limits.
        groups_.change("Move Chord Group", &ChordGroup::position, distance.toMIDITicks(), limits::position);
    }

    WLength length() const override { return WLength::fromMIDITicks(groups_.first().length); }
    void setLength(WLength length) override {
        groups_.set("Resize Chord Group", &ChordGroup::length, length.toMIDITicks(), limits::length);
    }
    void setLengthRelative(WSignedLength difference) override {
        groups_.change("Resize Chord Group", &ChordGroup::length, difference.toMIDITicks(), limits::length);
    }

private:
    SelectedObjects<ChordGroup> groups_;
};

} // namespace

// Each call makes a manager of its own. Managers made for the same document share it, so they work
// on one song and one selection.
std::shared_ptr<ZQMultiHarmonyManager> harmonyManager(std::shared_ptr<SongDocument> document,
                                                      std::shared_ptr<ChordInstrument> instrument) {
    return std::make_shared<HarmonyManager>(std::move(document), std::move(instrument));
}

std::shared_ptr<ZQMultiChordGroupManagerProtocol> chordGroupManager(std::shared_ptr<SongDocument> document) {
    return std::make_shared<ChordGroupManager>(std::move(document));
}

} // namespace zq::example
