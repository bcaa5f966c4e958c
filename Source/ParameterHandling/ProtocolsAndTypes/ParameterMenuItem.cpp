/*
 * Gives the four kinds of menu entry a common interface on top of `std::variant`. The generic
 * visitors read a field of the same name from whichever kind is held, so a new kind needs `id` and
 * `displayInMenu` to compile, and a case in `description`. Equality is deep and runs down through
 * the children, which is why shared lists are first compared by pointer.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMenuItem.h"

#include "ZQApplication/Platform/Overloaded.h"

namespace zq {

// Defaulted here because the header declares these structs while `ParameterMenuItem` is still
// incomplete, and comparing `children` needs the full type.
bool ParameterMenuSection::operator==(const ParameterMenuSection&) const = default;
bool ParameterMenuSubmenu::operator==(const ParameterMenuSubmenu&) const = default;

Int ParameterMenuItem::id() const {
    return std::visit([](const auto& entry) { return entry.id; }, *this);
}

bool ParameterMenuItem::displayInMenu() const {
    return std::visit([](const auto& entry) { return entry.displayInMenu; }, *this);
}

// The pointer leads into this entry, so it must not outlive it. A section without entries gives an
// empty list, not null.
const std::vector<ParameterMenuItem>* ParameterMenuItem::children() const {
    if (const auto* section = std::get_if<Section>(this))
        return &section->children;
    const auto* submenu = std::get_if<Submenu>(this);
    return submenu ? &submenu->children : nullptr;
}

std::string ParameterMenuItem::description(const std::string& indentation) const {
    // A missing text and an empty one both read ''.
    const auto quoted = [](const std::optional<std::string>& text) { return "'" + text.value_or("") + "'"; };
    const auto flag = [&](bool value) { return quoted(value ? "true" : "false"); };
    const std::string number = std::to_string(id());
    const std::string display = " – " + flag(displayInMenu());
    std::string below;
    // Each child's text starts with its own line break and is indented two blanks deeper, so the
    // pieces need no separator.
    if (children()) {
        for (const ParameterMenuItem& child : *children())
            below += child.description(indentation + "  ");
    }

    const Overloaded describe{
        [&](const Item& item) {
            return "Item " + number + " - " + quoted(item.label) + " - " + quoted(item.labelWhenSelected) + " – " +
                   quoted(item.accessibilityValue) + " – " + quoted(item.accessibilityIdentifier) + display + " - " +
                   flag(item.disabled);
        },
        [&](const Section& section) {
            return "Section " + number + " " + section.header.value_or("<no header>") + " " + below + display;
        },
        [&](const Submenu& submenu) {
            return "Submenu " + number + " - " + quoted(submenu.label) + " – " + quoted(submenu.accessibilityValue) +
                   " – " + quoted(submenu.accessibilityIdentifier) + " " + below + display;
        },
        [&](const Action& action) {
            return "Action " + number + " - " + quoted(action.label) + " – " + quoted(action.accessibilityValue) +
                   " - " + std::to_string(action.actionID) + " – " + quoted(action.accessibilityIdentifier) + display;
        },
    };
    return "\n" + indentation + std::visit(describe, *this);
}

// Two absent lists are equal, as both pointers are null. An absent list differs from one that is
// present but has no entries.
bool SharedMenuItems::operator==(const SharedMenuItems& other) const {
    return isSharedWith(other) || (items_ && other.items_ && *items_ == *other.items_);
}

} // namespace zq
