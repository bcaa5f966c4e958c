#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/MappingFunctions.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMenuCreator.h"

namespace zq {

/// Answers the whole element tree of a menu.
using SelectableItemsQuery = Getter<std::vector<SelectableElement>>;

template <class Value>
struct SelectionParameterMappingFunctions {
    /// Required.
    Getter<Value> getValue;
    ElementGetter<Value> getValueWithIndex{};
    /// Required.
    Setter<Value> setValue;
    ElementSetter<Value> setValueWithIndex{};
    /// The element for the current value. Giving it makes the menu dynamic.
    Getter<SelectableElement> selectedItem{};
    /// Required.
    SelectableItemsQuery selectableItemsQuery;
    Query mixedValueQuery = answerFalse;
    Query visibilityQuery = answerTrue;
    Query enabledQuery = answerTrue;
    Getter<ParameterUnit> unit{};
};

/// Binds a menu. The controls see only menu numbers, which it translates by the latest build of the menu.
///
/// A static menu is built for the first snapshot and then kept. A dynamic one holds only the selected element. Either
/// is built in full for the first snapshot after `setMenuItemsNeedUpdate()`.
template <std::equality_comparable Value>
class SelectionParameterMapper final : public ParameterMapper<SelectionMappable> {
public:
    using Functions = SelectionParameterMappingFunctions<Value>;

    SelectionParameterMapper(RawParameterID id, Functions mappingFunctions)
        : ParameterMapper(id), functions_(std::move(mappingFunctions)), menuItemsNeedUpdate_(!isDynamicMenu()) {}

    bool isDynamicMenu() const { return static_cast<bool>(functions_.selectedItem); }
    const std::vector<ParameterMenuItem>& menuItems() const override { return *menuItems_; }
    void setMenuItemsNeedUpdate() override { menuItemsNeedUpdate_ = true; }

    ParameterData createParameterData() override { return createParameterData(functions_.getValue(), -1); }

    ParameterData createParameterData(Int index) override {
        return createParameterData(
            functions_.getValueWithIndex ? functions_.getValueWithIndex(index) : functions_.getValue(), index);
    }

    void update(const SelectableParameterChangeRequest& request) override {
        const auto picked = selectableValues_.find(request.selectedValue);
        // The value is copied, as the host may have the menu built again while it is being set.
        if (picked != selectableValues_.end())
            callForIndex(request.index, functions_.setValue, functions_.setValueWithIndex, Value(picked->second));
    }

private:
    ParameterData createParameterData(const Value& value, Int index) {
        if (isDynamicMenu())
            updateMenuItems({functions_.selectedItem()});
        updateMenuItemsIfNeeded();
        return SelectableParameterData{
            .id = parameterID(),
            .hasMixedValue = functions_.mixedValueQuery(),
            .isVisible = functions_.visibilityQuery(),
            .isEnabled = functions_.enabledQuery(),
            .index = index,
            .selectedValue = numberOf(value),
            .menuItems = menuItems_,
            .hasDynamicMenu = isDynamicMenu(),
            .unit = callIfPresent(functions_.unit),
        };
    }

    void updateMenuItemsIfNeeded() {
        if (!menuItemsNeedUpdate_)
            return;
        updateMenuItems(functions_.selectableItemsQuery());
        menuItemsNeedUpdate_ = false;
    }

    void updateMenuItems(const std::vector<SelectableElement>& elements) {
        std::tie(menuItems_, selectableValues_) = ParameterMenuCreator<Value>().createMenuItems(elements);
    }

    /// The lowest number with that value. A value that no item has shows as the first entry.
    Int numberOf(const Value& value) const {
        for (const auto& [number, candidate] : selectableValues_) {
            if (candidate == value)
                return number;
        }
        return 0;
    }

    Functions functions_;
    bool menuItemsNeedUpdate_;
    SharedMenuItems menuItems_ = std::vector<ParameterMenuItem>();
    std::map<Int, Value> selectableValues_;
};

} // namespace zq
