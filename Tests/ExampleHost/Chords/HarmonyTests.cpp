/*
 * Checks the example host's chord type in both directions between symbol and structure, and then
 * its spoken name and the spelling of its notes. Tables of single cases cover the rules, and a
 * list of the chords that the option buttons allow covers their combinations. The function that
 * builds this list stands outside the unnamed namespace, because the tests of the harmony manager
 * call it too.
 */
#include "ButtonChords.h"
#include "ExampleHost/Document/Harmony.h"

#include <gmock/gmock.h>

#include <map>
#include <ostream>

namespace zq::example {

// Failures then show the chord by its name.
void PrintTo(const Harmony& harmony, std::ostream* out) {
    *out << '"' << harmony.name() << '"';
}

} // namespace zq::example

namespace zq::test {
namespace {

using example::Harmony;
using Option = TDialogChordOption;
using Type = TDialogChordType;
using enum TDialogChordOption;

// The number is the key in semitones above C, and the second value the spelling where the note is
// no natural. `cSharp` and `dFlat` are the same key and differ in spelling alone.
constexpr KeyEnhValue c{0}, cSharp{1, TEnh::sharp}, dFlat{1, TEnh::flat}, d{2}, e{4}, fSharp{6, TEnh::sharp},
    gFlat{6, TEnh::flat}, g{7}, bFlat{10, TEnh::flat}, b{11};

// Sets no bass, so the chords over another bass are written out in full in the tables.
Harmony chord(Type type, std::set<Option> options = {}, KeyEnhValue root = c) {
    return {root, type, options};
}

TEST(Harmony, ReadsAndWritesTheCommonSymbols) {
    struct Case {
        const char* text;
        Harmony chord;
        /// How the host writes it, where that differs from what was typed.
        const char* written = nullptr;
    };
    // A diminished seventh lies 9 semitones up, on the same key as the sixth, so Cdim7 is held as
    // `dim` with `sixth`, while `dim` with `seventh` is Cø7. An altered ninth takes the place of
    // the natural one: C13b9 holds `flat9` and no `ninth`.
    const Case cases[] = {
        {"C", chord(Type::maj)},
        {"Cm", chord(Type::min)},
        {"C7", chord(Type::maj, {seventh})},
        {"Cmaj7", chord(Type::maj, {major7})},
        {"Cm7", chord(Type::min, {seventh})},
        {"Cmmaj7", chord(Type::min, {major7})},
        {"C6", chord(Type::maj, {sixth})},
        {"Cm6", chord(Type::min, {sixth})},
        {"C6/9", chord(Type::maj, {sixth, ninth})},
        {"C69", chord(Type::maj, {sixth, ninth}), "C6/9"},
        {"Cm69", chord(Type::min, {sixth, ninth}), "Cm6/9"},
        {"C9", chord(Type::maj, {seventh, ninth})},
        {"Cmaj9", chord(Type::maj, {major7, ninth})},
        {"Cm9", chord(Type::min, {seventh, ninth})},
        // An 11 or a 13 brings the ninth and the seventh; a 13 leaves the eleventh out.
        {"C11", chord(Type::maj, {seventh, ninth, eleventh})},
        {"Bb13", chord(Type::maj, {seventh, ninth, thirteenth}, bFlat)},
        {"C9add13", chord(Type::maj, {seventh, ninth, thirteenth}), "C13"},
        {"C13add11", chord(Type::maj, {seventh, ninth, eleventh, thirteenth})},
        {"Cmaj13#11", chord(Type::maj, {major7, ninth, sharp11, thirteenth})},
        {"C7add11", chord(Type::maj, {seventh, eleventh})},
        {"C7add13", chord(Type::maj, {seventh, thirteenth})},
        {"Cmaj7#11add13", chord(Type::maj, {major7, sharp11, thirteenth})},
        {"C13b9", chord(Type::maj, {seventh, flat9, thirteenth})},
        {"C11#9", chord(Type::maj, {seventh, sharp9, eleventh})},
        {"C13sus4", chord(Type::sus4, {seventh, ninth, thirteenth})},
        {"Cadd9", chord(Type::maj, {ninth})},
        {"Cmadd9", chord(Type::min, {ninth})},
        {"Cadd#11", chord(Type::maj, {sharp11})},
        {"Eaddb9", chord(Type::maj, {flat9}, e)},
        {"C7b9", chord(Type::maj, {seventh, flat9})},
        {"C7#9", chord(Type::maj, {seventh, sharp9})},
        {"C7#5", chord(Type::maj, {sharp5, seventh})},
        {"C(b5)", chord(Type::maj, {flat5})},
        {"Cm7b5", chord(Type::min, {flat5, seventh})},
        {"Cø7", chord(Type::dim, {seventh})},
        {"Cdim", chord(Type::dim)},
        {"Cdim7", chord(Type::dim, {sixth})},
        {"Caug", chord(Type::aug)},
        {"Csus4", chord(Type::sus4)},
        {"Gsus", chord(Type::sus4, {}, g), "Gsus4"},
        {"Csus2", chord(Type::sus2)},
        {"C7sus4", chord(Type::sus4, {seventh})},
        {"C9sus4", chord(Type::sus4, {seventh, ninth})},
        {"C5", chord(Type::drone5)},
        {"C7no3", chord(Type::drone5, {seventh})},
        {"D/F#", {d, Type::maj, {}, fSharp}},
        // The root in another spelling is no bass of its own.
        {"C#m7/Db", chord(Type::min, {seventh}, cSharp), "C#m7"},
        {"Gb/F#", chord(Type::maj, {}, gFlat), "Gb"},
        {"F maj7", chord(Type::maj, {major7}, {5}), "Fmaj7"},
        {"A sus4", chord(Type::sus4, {}, {9}), "Asus4"},
        {"Cmaj 9", chord(Type::maj, {major7, ninth}), "Cmaj9"},
        {"N.C.", Harmony(), ""},
    };
    for (const auto& [text, expected, written] : cases) {
        EXPECT_EQ(Harmony::parse(text), expected) << text;
        // Tests the pointer, not the text: the empty string given for N.C. is not null, so an
        // empty name is expected there. C69 is read, but written as C6/9.
        EXPECT_EQ(expected.name(), written ? written : text);
    }
}

TEST(Harmony, RefusesWhatIsNoChord) {
    // These must give no value at all, unlike N.C., which is read as an empty Harmony.
    const char* const texts[] = {
        "Hmm", "C7x", "C/", "C/H", "N.C.7", "Cadd",
        // Spellings that this host does not read.
        "CM7", "C-7", "C+", "C°",
        // Two words for one degree or for the kind of chord, and a kind after a number.
        "C7b9#9", "C7b5#5", "C99", "C77", "Csus2sus4", "Cm maj", "Csus4m", "Cdimaug", "C7m", "Cadd9m",
        // A note that the kind of chord hides, or already has as one of its own.
        "Caug#5", "Cdim(b5)", "Cm#9", "Cm7#9", "Csus4add11", "C11sus4", "C9sus2", "Cadd9sus2",
        // Roots that no key of the root menu is spelled as, rather than a natural root with an altered note.
        "Cb9", "Cb5", "Cb13", "Fb7", "E#9", "E#5", "B#11", "Cb", "cb9"};
    for (const char* text : texts)
        EXPECT_EQ(Harmony::parse(text), std::nullopt) << text;
}

} // namespace

// Begins with the bare chord of each type and goes through the degrees. For each chord so far it
// adds one copy for every option allowed, and keeps the chord itself, which stands for leaving
// that degree out. Where both altered fifths are allowed, one chord has thus become three after
// the first degree.
std::vector<Harmony> everyChordTheButtonsBuild() {
    // The order matters. A chord is asked about an option while it holds only options from the
    // earlier groups, so a rule that depends on a later group has no effect here.
    const std::vector<std::vector<Option>> degrees{
        {flat5, sharp5}, {sixth}, {seventh, major7}, {flat9, ninth, sharp9}, {eleventh, sharp11}, {flat13, thirteenth},
    };
    std::vector<Harmony> chords;
    for (const Type type : {Type::maj, Type::min, Type::aug, Type::dim, Type::sus4, Type::sus2, Type::drone5}) {
        std::vector<Harmony> built{chord(type)};
        for (const auto& degree : degrees) {
            // Walks a copy, because `push_back` may move the elements of `built`, and because a
            // chord that has just been given one option of a degree must not be given another of
            // the same degree.
            for (const Harmony& partial : std::vector(built)) {
                for (const Option option : degree) {
                    const auto status = partial.status(option).Status;
                    if (status == TDialogElementStatus::disabled || status == TDialogElementStatus::hidden)
                        continue;
                    // Each option goes into a fresh copy, so that `flat9` and `ninth` both start
                    // from the same chord instead of piling up.
                    Harmony more = partial;
                    more.add(option);
                    built.push_back(more);
                }
            }
        }
        chords.insert(chords.end(), built.begin(), built.end());
    }
    return chords;
}

namespace {

TEST(Harmony, EveryChordThatTheButtonsBuildReadsBackFromItsName) {
    const std::vector<Harmony> chords = everyChordTheButtonsBuild();
    // With every option allowed there would be 3 * 2 * 3 * 4 * 3 * 3 = 648 chords for each of the
    // seven types, or 4536. A change in what the buttons allow shows up in this number, and the
    // loops below cannot pass on an empty list.
    ASSERT_EQ(chords.size(), 2952);
    // D is a letter that can take a flat or a sharp after it, and the others carry one of their own.
    for (const KeyEnhValue root : {d, fSharp, bFlat}) {
        // Made anew for each root, and maps what is spoken to what is written, so that a clash can
        // name both chords.
        std::map<std::string, std::string> namesBySpokenName;
        // Taken by value, because the root and the bass are changed below while `chords` serves
        // the next root again.
        for (Harmony harmony : chords) {
            harmony.root = root;
            const std::string name = harmony.name();
            EXPECT_EQ(Harmony::parse(name), harmony) << name;
            EXPECT_EQ(name.find(' '), std::string::npos) << name;
            // Leaves an entry that is already there as it is and points to it, so on a clash
            // `spoken->second` is the name of the earlier chord.
            const auto [spoken, isNew] = namesBySpokenName.try_emplace(harmony.spokenName(), name);
            EXPECT_TRUE(isNew) << name << " and " << spoken->second << " both sound as " << spoken->first;

            // The bass must be another key than the root, or the name would leave it out and the
            // chord would not read back the same. D therefore gets E, and the other two roots get
            // D.
            harmony.bass = root == d ? e : d;
            EXPECT_EQ(Harmony::parse(harmony.name()), harmony) << harmony.name();
        }
    }
}

TEST(Harmony, SpeaksTheNameItWrites) {
    // The highest natural extension of an unbroken row gives the number, and altered notes follow
    // it: a major seventh with ninth, sharp eleventh and thirteenth is "major 13 sharp 11".
    // Without the ninth, the thirteenth is an added note, as in "7 add 13". "Major" is left out
    // before a plain seventh.
    const std::pair<Harmony, const char*> cases[] = {
        {chord(Type::maj), "C major"},
        {chord(Type::maj, {seventh}), "C 7"},
        {chord(Type::maj, {major7, ninth}), "C major 9"},
        {chord(Type::maj, {ninth}), "C major add 9"},
        {chord(Type::maj, {major7, ninth, sharp11, thirteenth}, bFlat), "B♭ major 13 sharp 11"},
        {chord(Type::dim, {sixth}), "C diminished 7"},
        {chord(Type::maj, {seventh, ninth, thirteenth}), "C 13"},
        {chord(Type::maj, {seventh, thirteenth}), "C 7 add 13"},
        {{d, Type::sus4, {seventh}, fSharp}, "D 7 sus 4 over F♯"},
        {{g, Type::maj, {seventh}, bFlat}, "G 7 over B♭"},
        {Harmony(), "No chord"},
    };
    for (const auto& [harmony, spoken] : cases)
        EXPECT_EQ(harmony.spokenName(), spoken) << harmony.name();
}

TEST(Harmony, SpellsEachNoteByItsDegree) {
    // Each degree keeps its letter, whatever accidentals that takes. The top note of Cdim7 is held
    // as `sixth` but spelled as a seventh: B is 11 semitones up and the note 9, hence B♭♭ and not
    // A. The fifth of C♯aug is on G, key 7, but has to sound as key 9, hence G♯♯.
    const std::pair<Harmony, const char*> cases[] = {
        {chord(Type::min), "C E♭ G"},
        {chord(Type::maj, {seventh}), "C E G B♭"},
        {chord(Type::maj, {seventh, sharp9, sharp11}), "C D♯ E F♯ G B♭"},
        {chord(Type::dim, {sixth}), "C E♭ G♭ B♭♭"},
        {chord(Type::maj, {major7}, b), "B D♯ F♯ A♯"},
        {chord(Type::min, {seventh}, dFlat), "D♭ F♭ A♭ C♭"},
        {chord(Type::min, {}, gFlat), "G♭ B♭♭ D♭"},
        {chord(Type::aug, {}, cSharp), "C♯ E♯ G♯♯"},
        {chord(Type::sus2, {flat13}, fSharp), "F♯ G♯ C♯ D"},
        {Harmony(), ""},
    };
    for (const auto& [harmony, notes] : cases)
        EXPECT_EQ(harmony.notes(), notes) << harmony.name();
}

} // namespace
} // namespace zq::test
