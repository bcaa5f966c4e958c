#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ParameterMenuCreator.h"

#include "ZQApplication/Platform/Overloaded.h"

namespace zq {

std::vector<ParameterMenuItem> ParameterMenuNumbering::createEntries(const std::vector<SelectableElement>& elements) {
    std::vector<ParameterMenuItem> entries;
    entries.reserve(elements.size());
    for (const SelectableElement& element : elements)
        entries.push_back(createMenuItem(element));
    return entries;
}

ParameterMenuItem ParameterMenuNumbering::createMenuItem(const SelectableElement& element) {
    const Overloaded create{
        [this](const AnySelectableItem& item) { return createItem(item); },
        [this](const SelectableItemGroup& group) { return createSection(group); },
        [this](const SelectableItemSubmenu& submenu) { return createSubmenu(submenu); },
        [this](const SelectableActionItem& action) { return createAction(action); },
    };
    return std::visit(create, element);
}

ParameterMenuItem ParameterMenuNumbering::createItem(const AnySelectableItem& item) {
    const Int number = nextIndex();
    if (!recordValue(number, item))
        return ParameterMenuItem::Item{
            .id = number, .label = "item.label", .accessibilityIdentifier = "accessibilityIdentifier"};
    ParameterMenuItem::Item entry = item.entry;
    entry.id = number;
    return entry;
}

ParameterMenuItem ParameterMenuNumbering::createSection(const SelectableItemGroup& group) {
    return ParameterMenuItem::Section{nextIndex(), group.header, createEntries(group.children)};
}

ParameterMenuItem ParameterMenuNumbering::createSubmenu(const SelectableItemSubmenu& submenu) {
    return ParameterMenuItem::Submenu{nextIndex(), submenu.label, submenu.accessibilityValue,
                                      submenu.accessibilityIdentifier, createEntries(submenu.children)};
}

ParameterMenuItem ParameterMenuNumbering::createAction(const SelectableActionItem& action) {
    return ParameterMenuItem::Action{nextIndex(),
                                     action.label,
                                     action.accessibilityValue,
                                     action.actionParameterID,
                                     action.accessibilityIdentifier,
                                     action.displayInMenu};
}

} // namespace zq
