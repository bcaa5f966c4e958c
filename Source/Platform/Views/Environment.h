#pragma once

#include <QWidget>

#include <any>
#include <concepts>
#include <typeindex>

// The environment lets a container style and equip everything inside it, popovers and sheets included. A key is a type:
//
//     struct ParameterFontKey {
//         static Font defaultValue() { return Font::body(); }
//     };
//     inline constexpr ParameterFontKey parameterFont;
//
// Read values in `refresh()` or in a handler: in its constructor a widget has no parent yet.

namespace zq {

template <class Key>
using EnvironmentValue = decltype(Key::defaultValue());

namespace detail {
const std::any* findEnvironmentValue(const QWidget& widget, std::type_index key, bool inherited);
void storeEnvironmentValue(QWidget& widget, std::type_index key, std::any value);
} // namespace detail

/// The value set on `widget` or its nearest ancestor, else the key's default.
template <class Key>
EnvironmentValue<Key> environment(const QWidget& widget, Key) {
    const std::any* value = detail::findEnvironmentValue(widget, typeid(Key), true);
    return value ? std::any_cast<EnvironmentValue<Key>>(*value) : Key::defaultValue();
}

/// Sets the value for `widget` and everything inside it, which refreshes unless the value is equal to the last.
template <class Key>
void setEnvironment(QWidget& widget, Key, EnvironmentValue<Key> value) {
    if constexpr (std::equality_comparable<EnvironmentValue<Key>>) {
        const std::any* current = detail::findEnvironmentValue(widget, typeid(Key), false);
        if (current && std::any_cast<const EnvironmentValue<Key>&>(*current) == value)
            return;
    }
    detail::storeEnvironmentValue(widget, typeid(Key), std::move(value));
}

} // namespace zq
