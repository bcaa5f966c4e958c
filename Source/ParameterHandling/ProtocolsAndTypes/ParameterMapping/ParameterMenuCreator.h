#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SelectableElement.h"

#include <map>

namespace zq {

/// Numbers the elements of one menu depth-first, containers before their children.
class ParameterMenuNumbering {
public:
    ParameterMenuItem createMenuItem(const SelectableElement& element);
    ParameterMenuItem createItem(const AnySelectableItem& item);
    ParameterMenuItem createSection(const SelectableItemGroup& group);
    ParameterMenuItem createSubmenu(const SelectableItemSubmenu& submenu);
    ParameterMenuItem createAction(const SelectableActionItem& action);
    Int nextIndex() { return index++; }

    /// The next menu number to hand out.
    Int index = 0;

protected:
    ~ParameterMenuNumbering() = default;

    std::vector<ParameterMenuItem> createEntries(const std::vector<SelectableElement>& elements);
    /// Answers false when the item's value is not of the menu's type.
    virtual bool recordValue(Int number, const AnySelectableItem& item) = 0;
};

/// Splits an element tree into the entries that the controls show and the values that their numbers stand for. An item
/// of another value type becomes a placeholder that sets nothing. A creator serves one build.
template <class Value>
class ParameterMenuCreator final : public ParameterMenuNumbering {
public:
    std::pair<std::vector<ParameterMenuItem>, std::map<Int, Value>>
    createMenuItems(const std::vector<SelectableElement>& elements) {
        index = 0;
        auto entries = createEntries(elements);
        return {std::move(entries), selectableValues};
    }

    std::map<Int, Value> selectableValues;

private:
    bool recordValue(Int number, const AnySelectableItem& item) override {
        auto value = item.value<Value>();
        if (value)
            selectableValues.insert_or_assign(number, std::move(*value));
        return value.has_value();
    }
};

} // namespace zq
