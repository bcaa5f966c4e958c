#pragma once

#include "ZQApplication/Host/MenuItemEnumerator.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/SelectionParameterMapper.h"

namespace zq {

/// A receiver for any of the host's flat menus that appends one item for each entry to `items`. An entry's value
/// becomes a `Value`: any number but 0 is true, and one beyond the range of `Value` is clamped.
template <class Value>
auto appendingItemsTo(std::vector<SelectableElement>& items) {
    return [&items]<class Reported>(const std::string& text, Reported reported, const std::string& identifier) {
        Value value{};
        if constexpr (Arithmetic<Value> && Arithmetic<Reported> && !std::is_same_v<Value, bool>)
            value = saturate<Value>(reported);
        else
            value = static_cast<Value>(reported);
        items.push_back(SelectableItem<Value>{.value = value, .label = text, .accessibilityIdentifier = identifier});
    };
}

/// The menu that `source` lists at the time it is built. Name a `Value` where the parameter's differs from the
/// source's.
template <class Value = void, class Reported>
SelectableItemsQuery enumeratedItems(MenuSource<Reported> source) {
    return [source = std::move(source)] {
        std::vector<SelectableElement> items;
        source->enumerate(appendingItemsTo<std::conditional_t<std::is_void_v<Value>, Reported, Value>>(items));
        return items;
    };
}

} // namespace zq
