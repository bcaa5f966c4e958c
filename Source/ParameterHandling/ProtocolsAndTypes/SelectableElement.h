#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMenuItem.h"
#include "ZQApplication/Platform/Number.h"

#include <any>

namespace zq {

// A menu as an interactor describes it: a tree of elements whose items carry the parameter's own values.

class SelectableElement;

template <class Value>
struct SelectableItem {
    Value value;
    std::string label;
    /// For the closed control.
    std::optional<std::string> labelWhenSelected;
    std::optional<std::string> accessibilityValue;
    std::string accessibilityIdentifier = label;
    /// An item that is not listed can still be the selected one.
    bool displayInMenu = true;
    bool disabled = false;
};

/// A section of the menu.
struct SelectableItemGroup {
    std::optional<std::string> header;
    std::vector<SelectableElement> children;
};

struct SelectableItemSubmenu {
    std::string label;
    std::optional<std::string> accessibilityValue;
    std::string accessibilityIdentifier = label;
    std::vector<SelectableElement> children;
};

/// An entry that triggers an action parameter rather than choose a value.
struct SelectableActionItem {
    std::string label;
    std::optional<std::string> accessibilityValue;
    Int actionParameterID = 0;
    std::string accessibilityIdentifier = label;
    bool displayInMenu = true;
};

/// A `SelectableItem` of any value type. Numbers are boxed, so that an `int` literal suits a 64-bit parameter.
class AnySelectableItem {
public:
    template <class Value>
    AnySelectableItem(const SelectableItem<Value>& item)
        : entry{0,
                item.label,
                item.labelWhenSelected,
                item.accessibilityValue,
                item.accessibilityIdentifier,
                item.displayInMenu,
                item.disabled},
          value_(std::in_place_type<std::conditional_t<isBoxed<Value>, Number, Value>>, item.value) {}

    /// Absent when the item's value is of another type, or a number that an integer `Value` cannot hold.
    template <class Value>
    std::optional<Value> value() const {
        if constexpr (isBoxed<Value>) {
            const auto* number = std::any_cast<Number>(&value_);
            if (!number)
                return std::nullopt;
            return std::is_floating_point_v<Value> ? number->as<Value>() : number->exactly<Value>();
        } else {
            const auto* held = std::any_cast<Value>(&value_);
            return held ? std::optional(*held) : std::nullopt;
        }
    }

    /// Everything but its number.
    ParameterMenuItem::Item entry;

private:
    template <class Value>
    static constexpr bool isBoxed = Arithmetic<Value> && !std::is_same_v<Value, bool>;

    std::any value_;
};

/// Any of the four kinds above, each of which converts to it.
class SelectableElement
    : public std::variant<AnySelectableItem, SelectableItemGroup, SelectableItemSubmenu, SelectableActionItem> {
public:
    using variant::variant;
};

} // namespace zq
