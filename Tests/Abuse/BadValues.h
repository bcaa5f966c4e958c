/*
 * Overwrites fields with values from the edges of their types. spoilSome rolls the Dice for each
 * field it is given and hands the chosen ones to spoil, which takes a string from badNames and
 * other types from extreme. The chance comes from the caller's Dice, so a seed repeats the same
 * choices.
 */
#pragma once

#include "Abuse/Dice.h"

#include <limits>
#include <string>
#include <vector>

namespace zq::test {

/// Names that are empty, very long, not UTF-8, or look like markup, mnemonics and placeholders.
inline const std::vector<std::string>& badNames() {
    // Built on the first call and shared afterwards. The last entry needs its explicit length,
    // since a string made from the bare literal would end at the zero byte, as "cut".
    static const std::vector<std::string> names{
        "",
        " ",
        std::string(5000, 'W'),
        "<h1>Big</h1><img src=\"missing.png\"><a href=\"x\">link</a>",
        "R&B && &x\tCtrl+Q",
        "%@ %d %s %n %1 %2$@ %%",
        "two\nlines\r\n\n",
        "\xff\xfe\xc3",
        "שלום 🎹 é́́",
        std::string("cut\0off", 7),
    };
    return names;
}

/// What might be typed or pasted where a number, a clock or a chord belongs.
inline const std::vector<std::string>& badNumberTexts() {
    static const std::vector<std::string> texts{
        "",
        " ",
        "-",
        "+",
        ".",
        ",",
        "-.",
        "--1",
        "1-",
        "1.2.3",
        "1,5",
        "0",
        "-0",
        "7",
        "64",
        "-12",
        "127.9999999",
        "nan",
        "inf",
        "-inf",
        "∞",
        "1e999",
        "-1e999",
        "1e-999",
        "0x10",
        "٣",
        "½",
        "12 dB",
        "50%",
        "4/0",
        "0/0",
        "2147483648",
        "-2147483649",
        "9223372036854775807",
        "-9223372036854775808",
        "99999999999999999999999999",
        "1 1 1 1",
        "0 0 0 0",
        "-1 -1 -1 -1",
        "1 2 3 4 5 6",
        "1:2:3",
        "1 9223372036854775807 1 1",
        "99999999999 99999999999 99999999999 99999999999",
        "C#3",
        "G999999999999",
        "Am7/",
        "<b>1</b>",
    };
    return texts;
}

template <class T>
T extreme(Dice& dice) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        return dice.oneOf<T>({Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(),
                              Limits::lowest(), Limits::denorm_min(), 0});
    } else {
        // The casts wrap to fit: in a signed 8-bit type 1000 becomes -24, and in an unsigned type
        // -1 becomes the maximum.
        return dice.oneOf<T>({Limits::max(), Limits::lowest(), static_cast<T>(-1), 0, static_cast<T>(1000)});
    }
}

// Strings land here because a plain function wins over the template below when both match equally
// well.
inline void spoil(Dice& dice, std::string& name) {
    name = dice.pick(badNames());
}

// An enum gets an extreme of its underlying type, which need not match an enumerator.
template <class T>
void spoil(Dice& dice, T& value) {
    if constexpr (std::is_enum_v<T>)
        value = static_cast<T>(extreme<std::underlying_type_t<T>>(dice));
    else
        value = extreme<T>(dice);
}

/// Gives about a third of the fields a bad value.
template <class... Fields>
void spoilSome(Dice& dice, Fields&... fields) {
    ((dice.oneIn(3) ? spoil(dice, fields) : void()), ...);
}

} // namespace zq::test
