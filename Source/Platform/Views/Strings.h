#pragma once

#include <QString>

#include <string_view>

namespace zq {

inline QString qString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text)); // NOLINT(*-stringview-data-usage): the size is passed
}

/// For menus and buttons, which would otherwise turn "&" into a shortcut.
inline QString withoutMnemonics(std::string_view text) {
    return qString(text).replace('&', "&&");
}

} // namespace zq
