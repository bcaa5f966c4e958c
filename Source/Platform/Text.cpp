/*
 * Trims, replaces, splits, joins and fills in texts. The searching loops share one pattern: they
 * copy what precedes a match, cut the view past it and search the rest, so nothing already in the
 * result is scanned again. Whatever follows the last match is appended at the end.
 */
#include "ZQApplication/Platform/Text.h"

namespace zq {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string replacingAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string result;
    // An empty pattern would match at 0 forever without shortening the text, so it replaces
    // nothing.
    for (auto found = text.find(pattern); !pattern.empty() && found != text.npos; found = text.find(pattern)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> components;
    for (auto found = text.find(separator); found != text.npos; found = text.find(separator)) {
        components.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    components.emplace_back(text);
    return components;
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
    std::string result;
    // The address tells the first element, so an empty first text is still followed by a
    // separator.
    for (const auto& text : texts)
        result.append(&text == texts.data() ? "" : separator).append(text);
    return result;
}

std::string formatted(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    std::size_t next = 0;
    for (auto found = format.find('%'); found != format.npos; found = format.find('%')) {
        result.append(format.substr(0, found));
        format.remove_prefix(found + 1);

        // For "%2$@" the view is now "2$@", which gives index 1 and three characters to drop. A
        // position leaves `next` alone: in "%2$@ %@" the second placeholder takes the first
        // argument.
        const bool hasPosition = format.size() > 2 && format[0] >= '1' && format[0] <= '9' && format[1] == '$';
        const std::string_view kind = format.substr(hasPosition ? 2 : 0, 1);
        if (kind == "@" || kind == "d") {
            const auto index = hasPosition ? static_cast<std::size_t>(format[0] - '1') : next++;
            // A placeholder without an argument vanishes from the result.
            if (index < arguments.size())
                result += arguments.begin()[index].text;
            format.remove_prefix(hasPosition ? 3 : 1);
        } else {
            // An unknown placeholder stays as written: "%x" reads "%x".
            result += '%';
            format.remove_prefix(format.starts_with('%') ? 1 : 0);
        }
    }
    return result.append(format);
}

} // namespace zq
