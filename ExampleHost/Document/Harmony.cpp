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

bool takeOption(std::string_view& text, Harmony& harmony) {
    for (const OptionInfo& info : optionInfos) {
        if (take(text, info.symbol)) {
            harmony.add(info.option);
            return true;
        }
    }
    return false;
}

void takeType(std::string_view& text, Harmony& harmony) {
    if (text.starts_with("maj7") || take(text, "maj"))
        return;
    if (take(text, "dim7")) {
        harmony.type = Type::dim;
        return harmony.add(Option::sixth);
    }
    if (take(text, "min"))
        return harmony.setType(Type::min);
    if (take(text, "no3"))
        return harmony.setType(Type::drone5);
    for (const TypeInfo& info : types) {
        if (take(text, info.symbol))
            return harmony.setType(info.type);
    }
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
    std::string_view text = plain;
    const auto root = takeNote(text);
    if (!root)
        return std::nullopt;

    Harmony harmony{*root};
    takeType(text, harmony);
    while (takeOption(text, harmony)) {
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
    const bool isDiminishedSeventh = type == Type::dim && options.contains(Option::sixth);
    std::string text = noteName(root);
    text += isDiminishedSeventh ? "dim7" : type == Type::drone5 && !options.empty() ? "no3" : infoOf(type).symbol;

    // Only the first option, and only after a plain major or minor, can follow without a blank and not be misread.
    bool joins = type == Type::maj || type == Type::min;
    for (const OptionInfo& info : optionInfos) {
        if (!options.contains(info.option) || (isDiminishedSeventh && info.option == Option::sixth))
            continue;
        const bool isAltered = info.symbol.starts_with('b') || info.symbol.starts_with('#');
        text.append(std::exchange(joins, false) && !isAltered ? "" : " ").append(info.symbol);
    }
    return bass ? text + "/" + noteName(*bass) : text;
}

std::string Harmony::spokenName() const {
    if (!isChord())
        return "No chord";
    std::string text = ChromaticNote(root.keyNr, root.enh != TEnh::flat).label() + " " + infoOf(type).spoken;
    for (const Option option : options)
        text += " " + replacingAll(replacingAll(infoOf(option).symbol, "#", "sharp "), "b", "flat ");
    return bass ? text + " over " + noteName(*bass) : text;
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
