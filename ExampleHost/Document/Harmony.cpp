#include "ExampleHost/Document/Harmony.h"

#include "ZQApplication/Host/ChromaticNote.h"
#include "ZQApplication/Platform/Text.h"

namespace zq::example {

namespace {

using Option = TDialogChordOption;
using Type = TDialogChordType;

struct TypeInfo {
    Type type;
    std::string_view symbol;
    const char* spoken;
    std::vector<int> intervals;
};

const std::vector<TypeInfo> types{
    {Type::maj, "", "major", {0, 4, 7}},          {Type::min, "m", "minor", {0, 3, 7}},
    {Type::dim, "dim", "diminished", {0, 3, 6}},  {Type::aug, "aug", "augmented", {0, 4, 8}},
    {Type::sus4, "sus4", "sus 4", {0, 5, 7}},     {Type::sus2, "sus2", "sus 2", {0, 2, 7}},
    {Type::drone5, "5", "without third", {0, 7}},
};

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

std::optional<KeyEnhValue> takeNote(std::string_view& text) {
    std::optional<KeyEnhValue> longest;
    for (const KeyEnhValue note : noteSpellings()) {
        std::string name = noteName(note);
        const bool isUppercase = text.starts_with(name);
        name[0] = static_cast<char>(name[0] - 'A' + 'a');
        if ((isUppercase || text.starts_with(name)) && (!longest || note.enh != TEnh::natural))
            longest = note;
    }
    if (longest)
        text = trimmed(text.substr(noteName(*longest).size()));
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
    std::vector<Option> options;
};

/// A 9, 11 or 13 brings the seventh with it, "maj" the major seventh, and "add" only the note it names.
const std::vector<Token>& tokens() {
    static const auto all = [] {
        std::vector<Token> list{
            {"maj", Type::maj},
            {"min", Type::min},
            {"dim7", Type::dim, {Option::sixth}},
            {"ø", Type::dim, {Option::seventh}},
            {"sus", Type::sus4},
            {"no3", Type::drone5},
            {"6/9", {}, {Option::sixth, Option::ninth}},
        };
        for (const TypeInfo& info : types) {
            if (!info.symbol.empty())
                list.push_back({std::string(info.symbol), info.type});
        }
        for (const OptionInfo& info : optionInfos) {
            const std::string symbol(info.symbol);
            if (isNaturalTension(info)) {
                list.push_back({symbol, {}, {Option::seventh, info.option}});
                list.push_back({"maj" + symbol, {}, {Option::major7, info.option}});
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

    // The seventh goes with the lowest 9, 11 or 13; the sixth stands alone or as "6/9" only without a seventh.
    if (hasSeventh) {
        const bool isMajor = takeOption(Option::major7);
        takeOption(Option::seventh);
        std::string number = "7";
        for (const Option tension : {Option::ninth, Option::eleventh, Option::thirteenth}) {
            if (takeOption(tension)) {
                number = infoOf(tension).symbol;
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

std::set<int> intervalsOf(const Harmony& harmony) {
    const auto& triad = infoOf(harmony.type).intervals;
    std::set<int> intervals(triad.begin(), triad.end());
    for (const Option option : harmony.options) {
        if (infoOf(option).degree == 5)
            intervals.erase(7);
        intervals.insert(infoOf(option).interval);
    }
    return intervals;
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
    Harmony harmony{*root};
    while (const Token* token = longestTokenAt(text)) {
        text.remove_prefix(token->text.size());
        if (token->type)
            harmony.setType(*token->type);
        for (const Option option : token->options)
            harmony.add(option);
    }
    if (take(text, "/")) {
        harmony.bass = takeNote(text);
        if (!harmony.bass)
            return std::nullopt;
    }
    if (harmony.bass == root)
        harmony.bass.reset();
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
                if (played.contains(option.interval) && !intervalsOf(harmony).contains(option.interval))
                    harmony.add(option.option);
            }
            // A bare fifth with tensions would fit almost anything.
            if (intervalsOf(harmony) == played && (info.type != Type::drone5 || harmony.options.empty()))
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
    std::vector<std::string> words{ChromaticNote(root.keyNr, root.enh != TEnh::flat).label()};
    for (const Piece& piece : piecesOf(*this))
        words.push_back(piece.spoken);
    return joined(words, " ") + (bass ? " over " + noteName(*bass) : "");
}

std::string Harmony::notes() const {
    std::vector<std::string> names;
    for (const int interval : isChord() ? intervalsOf(*this) : std::set<int>())
        names.push_back(noteName({(root.keyNr + interval) % 12, root.enh}));
    return joined(names, " ");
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
    if (std::ranges::count(infoOf(type).intervals, info.interval) > 0)
        return {option, TDialogElementStatus::disabled};
    return {option, options.contains(option) ? TDialogElementStatus::on : TDialogElementStatus::off, title};
}

} // namespace zq::example
