#include "ExampleHost/Document/Harmony.h"

#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/Platform/Text.h"

#include <array>
#include <map>
#include <ranges>

namespace zq::example {

namespace {

using Option = TDialogChordOption;
using Type = TDialogChordType;

/// A note of a chord: how far above the root it lies, and which letter after the root's it is spelled with.
struct Tone {
    int interval;
    int degree;
};

struct TypeInfo {
    Type type;
    std::string_view symbol;
    const char* spoken;
    std::vector<Tone> tones;
};

const std::vector<TypeInfo> types{
    {Type::maj, "", "major", {{0, 1}, {4, 3}, {7, 5}}},
    {Type::min, "m", "minor", {{0, 1}, {3, 3}, {7, 5}}},
    {Type::dim, "dim", "diminished", {{0, 1}, {3, 3}, {6, 5}}},
    {Type::aug, "aug", "augmented", {{0, 1}, {4, 3}, {8, 5}}},
    {Type::sus4, "sus4", "sus 4", {{0, 1}, {5, 4}, {7, 5}}},
    {Type::sus2, "sus2", "sus 2", {{0, 1}, {2, 2}, {7, 5}}},
    {Type::drone5, "5", "without third", {{0, 1}, {7, 5}}},
};

/// The kinds that are written after the numbers, as in "C7sus4"; the others come straight after the root.
bool isWrittenLast(Type type) {
    return type == Type::sus4 || type == Type::sus2 || type == Type::drone5;
}

struct OptionInfo {
    Option option;
    std::string_view symbol;
    int interval;
    /// A chord has at most one option of each degree.
    int degree;
};

const std::vector<OptionInfo> optionInfos{
    {Option::sixth, "6", 9, 6},        {Option::seventh, "7", 10, 7},   {Option::major7, "maj7", 11, 7},
    {Option::flat9, "b9", 1, 9},       {Option::ninth, "9", 2, 9},      {Option::sharp9, "#9", 3, 9},
    {Option::eleventh, "11", 5, 11},   {Option::sharp11, "#11", 6, 11}, {Option::flat13, "b13", 8, 13},
    {Option::thirteenth, "13", 9, 13}, {Option::flat5, "b5", 6, 5},     {Option::sharp5, "#5", 8, 5},
};

const TypeInfo& infoOf(Type type) {
    const auto found = std::ranges::find(types, type, &TypeInfo::type);
    return found == types.end() ? types.front() : *found;
}

const OptionInfo& infoOf(Option option) {
    const auto found = std::ranges::find(optionInfos, option, &OptionInfo::option);
    return found == optionInfos.end() ? optionInfos.front() : *found;
}

bool take(std::string_view& text, std::string_view prefix) {
    const bool isThere = !prefix.empty() && text.starts_with(prefix);
    if (isThere)
        text = trimmed(text.substr(prefix.size()));
    return isThere;
}

/// A letter with a sign that makes no spelling of ours, such as "Cb" or "E#", is no note: reading it as "C" followed by
/// a flat note of the chord would change what was meant.
std::optional<KeyEnhValue> takeNote(std::string_view& text) {
    std::optional<KeyEnhValue> longest;
    for (const KeyEnhValue note : noteSpellings()) {
        std::string name = noteName(note);
        const bool isUppercase = text.starts_with(name);
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        if ((isUppercase || text.starts_with(name)) && (!longest || note.enh != TEnh::natural))
            longest = note;
    }
    if (!longest)
        return std::nullopt;
    const std::string_view rest = text.substr(noteName(*longest).size());
    if (longest->enh == TEnh::natural && (rest.starts_with('b') || rest.starts_with('#')))
        return std::nullopt;
    text = trimmed(rest);
    return longest;
}

bool isAltered(const OptionInfo& info) {
    return info.symbol.starts_with('b') || info.symbol.starts_with('#');
}
bool isNaturalTension(const OptionInfo& info) {
    return info.degree > 7 && !isAltered(info);
}

/// One part of a chord name after its root: what it makes of the chord, in reading order.
struct Token {
    std::string text;
    std::optional<Type> type;
    /// The notes that it names; a chord name names each degree once.
    std::vector<Option> options;
    /// The notes that come with it unless another word names their degree, as the ninth of "C13b9".
    std::vector<Option> implied = {};
};

/// A 9 brings the seventh with it, an 11 or a 13 the ninth as well, "maj" the major seventh, and "add" only the note
/// it names.
const std::vector<Token>& tokens() {
    static const auto all = [] {
        std::vector<Token> list{
            {"maj", Type::maj},
            {"min", Type::min},
            {"dim7", Type::dim, {}, {Option::sixth}},
            {"ø", Type::dim, {}, {Option::seventh}},
            {"sus", Type::sus4},
            {"no3", Type::drone5},
            {"6/9", {}, {Option::sixth, Option::ninth}},
            {"69", {}, {Option::sixth, Option::ninth}},
        };
        for (const TypeInfo& info : types) {
            if (!info.symbol.empty())
                list.push_back({std::string(info.symbol), info.type});
        }
        for (const OptionInfo& info : optionInfos) {
            const std::string symbol(info.symbol);
            if (isNaturalTension(info)) {
                const auto withNinth = [&info](std::vector<Option> notes) {
                    if (info.degree > 9)
                        notes.push_back(Option::ninth);
                    return notes;
                };
                list.push_back({symbol, {}, {info.option}, withNinth({Option::seventh})});
                list.push_back({"maj" + symbol, {}, {Option::major7, info.option}, withNinth({})});
            } else {
                list.push_back({symbol, {}, {info.option}});
            }
            if (info.degree == 5)
                list.push_back({"(" + symbol + ")", {}, {info.option}});
            else if (info.degree != 7)
                list.push_back({"add" + symbol, {}, {info.option}});
        }
        return list;
    }();
    return all;
}

const Token* longestTokenAt(std::string_view text) {
    const Token* longest = nullptr;
    for (const Token& token : tokens()) {
        if (text.starts_with(token.text) && (!longest || token.text.size() > longest->text.size()))
            longest = &token;
    }
    return longest;
}

/// A part of a written name and how it is said.
struct Piece {
    std::string written;
    std::string spoken;
};

std::string spokenSymbol(std::string_view symbol) {
    return replacingAll(replacingAll(symbol, "#", "sharp "), "b", "flat ");
}

/// The parts of a name after its root, in the order they are written; `tokens()` reads each of them back.
std::vector<Piece> piecesOf(const Harmony& chord) {
    std::set<Option> rest = chord.options;
    const auto takeOption = [&rest](Option option) { return rest.erase(option) > 0; };
    const bool hasSeventh = chord.options.contains(Option::seventh) || chord.options.contains(Option::major7);
    std::vector<Piece> pieces;

    const Piece kind{std::string(infoOf(chord.type).symbol), infoOf(chord.type).spoken};
    if (chord.type == Type::min || chord.type == Type::aug) {
        pieces.push_back(kind);
    } else if (chord.type == Type::dim) {
        // "dim7" would read as a diminished seventh, so a minor seventh makes it half-diminished.
        if (chord.options.contains(Option::seventh))
            pieces.push_back({"ø", "half-diminished"});
        else
            pieces.push_back(takeOption(Option::sixth) ? Piece{"dim7", "diminished 7"} : kind);
    }

    // The seventh goes with the 9, or with an 11 or a 13 where the chord has a ninth of some kind for it to bring; an
    // altered ninth is then written after it, as in "C13b9". The sixth stands alone or as "6/9" only without a seventh.
    if (hasSeventh) {
        const bool isMajor = takeOption(Option::major7);
        takeOption(Option::seventh);
        const bool hasNinth =
            std::ranges::any_of(chord.options, [](Option option) { return infoOf(option).degree == 9; });
        std::string number = "7";
        for (const Option tension : {Option::thirteenth, Option::eleventh, Option::ninth}) {
            if ((hasNinth || tension == Option::ninth) && takeOption(tension)) {
                number = infoOf(tension).symbol;
                takeOption(Option::ninth);
                break;
            }
        }
        pieces.push_back({(isMajor ? "maj" : "") + number, (isMajor ? "major " : "") + number});
    } else if (rest.contains(Option::sixth)) {
        takeOption(Option::sixth);
        pieces.push_back(takeOption(Option::ninth) ? Piece{"6/9", "6 9"} : Piece{"6", "6"});
    } else if (chord.type == Type::maj) {
        pieces.push_back({"", "major"});
    }

    if (chord.type == Type::sus4 || chord.type == Type::sus2)
        pieces.push_back(kind);
    else if (chord.type == Type::drone5)
        pieces.push_back({chord.options.empty() ? kind.written : "no3", kind.spoken});

    // An altered fifth right after a root letter would read as a flat or sharp root.
    const bool followsRoot = std::ranges::all_of(pieces, [](const Piece& piece) { return piece.written.empty(); });
    static const auto byDegree = [] {
        auto infos = optionInfos;
        std::ranges::stable_sort(infos, {}, &OptionInfo::degree);
        return infos;
    }();
    std::vector<Piece> added;
    for (const OptionInfo& info : byDegree) {
        if (!rest.contains(info.option))
            continue;
        const std::string symbol(info.symbol);
        if (info.degree == 5)
            pieces.push_back({followsRoot ? "(" + symbol + ")" : symbol, spokenSymbol(symbol)});
        else if (isAltered(info) && hasSeventh)
            pieces.push_back({symbol, spokenSymbol(symbol)});
        else
            added.push_back({"add" + symbol, "add " + spokenSymbol(symbol)});
    }
    pieces.insert(pieces.end(), added.begin(), added.end());
    return pieces;
}

/// The degree of each interval of a chord; where two notes fall on one key, the chord's own note or the lower degree
/// names it.
std::map<int, int> tonesOf(const Harmony& harmony) {
    std::map<int, int> tones;
    for (const Tone& tone : infoOf(harmony.type).tones)
        tones.emplace(tone.interval, tone.degree);
    for (const Option option : harmony.options) {
        if (infoOf(option).degree == 5)
            tones.erase(7);
        // The sixth of a diminished chord is its diminished seventh, as its button says.
        const bool isDiminishedSeventh = harmony.type == Type::dim && option == Option::sixth;
        tones.try_emplace(infoOf(option).interval, isDiminishedSeventh ? 7 : infoOf(option).degree);
    }
    return tones;
}

/// The note that lies `interval` above the root and is spelled with the letter of `degree`, as the E♭ of C minor.
std::string noteOfDegree(KeyEnhValue root, int interval, int degree) {
    static constexpr std::string_view letters = "CDEFGAB";
    static constexpr std::array<int, 7> naturalKeys{0, 2, 4, 5, 7, 9, 11};
    const auto rootLetter = letters.find(noteName(root).front());
    const auto letter = (rootLetter + saturate<std::size_t>(degree - 1)) % letters.size();
    const int key = ((root.keyNr + interval) % 12 + 12) % 12;
    // From -6 to 5; the chords here need no more than two signs.
    const int signs = (key - naturalKeys[letter] + 18) % 12 - 6;
    std::string name(1, letters[letter]);
    for (int count = 0; count < std::abs(signs); ++count)
        name += signs > 0 ? "♯" : "♭";
    return name;
}

/// As the name is spoken, as in "B♭".
std::string spokenNote(KeyEnhValue note) {
    return ChromaticNote(note.keyNr, note.enh != TEnh::flat).label();
}

} // namespace

const std::vector<KeyEnhValue>& noteSpellings() {
    static const auto spellings = [] {
        std::vector<KeyEnhValue> notes;
        for (std::int32_t key = 0; key < 12; ++key) {
            if (ChromaticNote(key).label().size() == 1)
                notes.push_back({key, TEnh::natural});
            else
                notes.insert(notes.end(), {{key, TEnh::sharp}, {key, TEnh::flat}});
        }
        return notes;
    }();
    return spellings;
}

std::string noteName(KeyEnhValue note) {
    const std::string label = ChromaticNote(note.keyNr, note.enh != TEnh::flat).label();
    return replacingAll(replacingAll(label, "♯", "#"), "♭", "b");
}

std::vector<Option> allChordOptions() {
    std::vector<Option> all;
    for (const OptionInfo& info : optionInfos)
        all.push_back(info.option);
    return all;
}

std::optional<Harmony> Harmony::parse(std::string_view name) {
    const std::string plain = replacingAll(replacingAll(trimmed(name), "♯", "#"), "♭", "b");
    if (plain.empty() || plain == "N.C.")
        return Harmony();
    std::string_view text = plain;
    const auto root = takeNote(text);
    if (!root)
        return std::nullopt;

    // Past the root, a blank cannot change what a name means.
    const std::string joinedUp = replacingAll(text, " ", "");
    text = joinedUp;
    // What the words say, by degree. A name that says two things of one degree or of the kind of chord, or says the
    // kind after a number, is refused rather than read with one of them dropped.
    std::optional<Type> type;
    std::map<int, Option> named;
    std::map<int, Option> implied;
    while (const Token* token = longestTokenAt(text)) {
        text.remove_prefix(token->text.size());
        if (token->type) {
            if (type || (!named.empty() && !isWrittenLast(*token->type)))
                return std::nullopt;
            type = token->type;
        }
        for (const Option option : token->options) {
            if (!named.try_emplace(infoOf(option).degree, option).second)
                return std::nullopt;
        }
        for (const Option option : token->implied)
            implied.try_emplace(infoOf(option).degree, option);
    }

    Harmony harmony{*root, type.value_or(Type::maj)};
    const auto isHeld = [&harmony](Option option) {
        const auto status = harmony.status(option).Status;
        return status != TDialogElementStatus::disabled && status != TDialogElementStatus::hidden;
    };
    for (const Option option : named | std::views::values) {
        if (!isHeld(option))
            return std::nullopt;
        harmony.options.insert(option);
    }
    // A note that comes with a word may already be a note of the kind, as the ninth of a sus2.
    for (const auto& [degree, option] : implied) {
        if (!named.contains(degree) && isHeld(option))
            harmony.options.insert(option);
    }

    if (take(text, "/")) {
        const auto bass = takeNote(text);
        if (!bass)
            return std::nullopt;
        harmony.setBass(*bass);
    }
    return text.empty() ? std::optional(harmony) : std::nullopt;
}

std::optional<Harmony> Harmony::recognize(const std::vector<int>& pitchClasses) {
    for (const int root : pitchClasses) {
        std::set<int> played;
        for (const int pitch : pitchClasses)
            played.insert((pitch - root + 12) % 12);
        for (const TypeInfo& info : types) {
            Harmony harmony{*std::ranges::find(noteSpellings(), root, &KeyEnhValue::keyNr), info.type};
            for (const OptionInfo& option : optionInfos) {
                if (played.contains(option.interval) && !harmony.intervals().contains(option.interval))
                    harmony.add(option.option);
            }
            // A bare fifth with tensions would fit almost anything.
            if (harmony.intervals() == played && (info.type != Type::drone5 || harmony.options.empty()))
                return harmony;
        }
    }
    return std::nullopt;
}

std::string Harmony::name() const {
    if (!isChord())
        return {};
    std::string text = noteName(root);
    for (const Piece& piece : piecesOf(*this))
        text += piece.written;
    return bass ? text + "/" + noteName(*bass) : text;
}

std::string Harmony::spokenName() const {
    if (!isChord())
        return "No chord";
    std::vector<std::string> words{spokenNote(root)};
    for (const Piece& piece : piecesOf(*this))
        words.push_back(piece.spoken);
    return joined(words, " ") + (bass ? " over " + spokenNote(*bass) : "");
}

std::string Harmony::notes() const {
    std::vector<std::string> names;
    for (const auto& [interval, degree] : isChord() ? tonesOf(*this) : std::map<int, int>())
        names.push_back(noteOfDegree(root, interval, degree));
    return joined(names, " ");
}

std::set<int> Harmony::intervals() const {
    std::set<int> intervals;
    for (const int interval : tonesOf(*this) | std::views::keys)
        intervals.insert(interval);
    return intervals;
}

void Harmony::setBass(KeyEnhValue note) {
    bass = note.keyNr == root.keyNr ? std::nullopt : std::optional(note);
}

void Harmony::add(Option option) {
    if (const auto current = status(option).Status;
        current == TDialogElementStatus::disabled || current == TDialogElementStatus::hidden)
        return;
    std::erase_if(options, [&](Option other) { return infoOf(other).degree == infoOf(option).degree; });
    options.insert(option);
}

void Harmony::setType(Type newType) {
    type = newType;
    for (const Option option : std::exchange(options, {}))
        add(option);
}

TDialogChordOptionWithStatus Harmony::status(Option option) const {
    const OptionInfo& info = infoOf(option);
    const auto title =
        type == Type::dim && option == Option::sixth ? TButtonTitleID::alternative : TButtonTitleID::standard;
    if (info.degree == 5 && (type == Type::dim || type == Type::aug))
        return {option, TDialogElementStatus::hidden};
    if (std::ranges::count(infoOf(type).tones, info.interval, &Tone::interval) > 0)
        return {option, TDialogElementStatus::disabled};
    return {option, options.contains(option) ? TDialogElementStatus::on : TDialogElementStatus::off, title};
}

} // namespace zq::example
