#pragma once

#include "ZQApplication/Host/ZQCommonMenuItemProtocol.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SelectableElement.h"

#include <algorithm>

namespace zq {

/// Turns a menu that the host has built into selectable elements. The host's leaves carry actions rather than values,
/// so have the menu made with a handler that writes `value`: each action is run, and what it left there is the leaf's.
template <class Value>
class ZQCommonMenuToSelectableItemConverter {
public:
    using MenuItem = std::shared_ptr<const ZQCommonMenuItemProtocol>;

    /// The elements for the subitems of `root`. Empty submenus are left out, and so is any seen before, which also ends
    /// cycles.
    std::vector<SelectableElement> convert(const MenuItem& root) {
        auto elements = convertSubitems(root);
        processedMenuItems_.clear();
        return elements;
    }

    /// It is never cleared, so a leaf without an action has the value of the leaf before it.
    std::optional<Value> value;

private:
    std::vector<SelectableElement> convertSubitems(const MenuItem& item) {
        if (!item || std::count(processedMenuItems_.begin(), processedMenuItems_.end(), item) > 0)
            return {};
        processedMenuItems_.push_back(item);

        std::vector<SelectableElement> elements;
        for (const MenuItem& subitem : item->subitems()) {
            if (auto element = subitem->isLeaf() ? convertLeaf(*subitem) : convertSubmenu(subitem))
                elements.push_back(std::move(*element));
        }
        return elements;
    }

    std::optional<SelectableElement> convertLeaf(const ZQCommonMenuItemProtocol& leaf) {
        if (const auto action = leaf.action())
            action();
        if (!value)
            return std::nullopt;
        return SelectableItem<Value>{.value = *value, .label = leaf.name(), .labelWhenSelected = leaf.shortName()};
    }

    std::optional<SelectableElement> convertSubmenu(const MenuItem& submenu) {
        const std::string name = submenu->name();
        auto children = convertSubitems(submenu);
        if (children.empty())
            return std::nullopt;
        return SelectableItemSubmenu{.label = name, .accessibilityIdentifier = name, .children = std::move(children)};
    }

    std::vector<MenuItem> processedMenuItems_;
};

} // namespace zq
