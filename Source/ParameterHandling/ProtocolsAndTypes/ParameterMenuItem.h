#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

// A menu as the controls see it. An entry carries no value, only its menu number `id`, which counts the entries of one
// build depth-first from 0. Only the mapper that built the menu can turn a number back into a value.

struct ParameterMenuItem;

struct ParameterMenuChoice {
    Int id = 0;
    std::string label;
    /// For the closed control.
    std::optional<std::string> labelWhenSelected;
    std::optional<std::string> accessibilityValue;
    std::string accessibilityIdentifier = label;
    bool displayInMenu = true;
    bool disabled = false;

    bool operator==(const ParameterMenuChoice&) const = default;
};

struct ParameterMenuSection {
    Int id = 0;
    std::optional<std::string> header;
    std::vector<ParameterMenuItem> children;
    bool displayInMenu = true;

    bool operator==(const ParameterMenuSection&) const;
};

struct ParameterMenuSubmenu {
    Int id = 0;
    std::string label;
    std::optional<std::string> accessibilityValue;
    std::string accessibilityIdentifier = label;
    std::vector<ParameterMenuItem> children;
    bool displayInMenu = true;

    bool operator==(const ParameterMenuSubmenu&) const;
};

struct ParameterMenuAction {
    Int id = 0;
    std::string label;
    std::optional<std::string> accessibilityValue;
    /// The action parameter that it triggers.
    Int actionID = 0;
    std::string accessibilityIdentifier = label;
    bool displayInMenu = true;

    bool operator==(const ParameterMenuAction&) const = default;
};

/// One entry of any kind; use `std::visit` or `std::get_if` on it.
struct ParameterMenuItem
    : std::variant<ParameterMenuChoice, ParameterMenuSection, ParameterMenuSubmenu, ParameterMenuAction> {
    using Item = ParameterMenuChoice;
    using Section = ParameterMenuSection;
    using Submenu = ParameterMenuSubmenu;
    using Action = ParameterMenuAction;
    using variant::variant;

    Int id() const;
    bool displayInMenu() const;
    /// Null unless it is a section or a submenu.
    const std::vector<ParameterMenuItem>* children() const;
    /// For debugging: one line for each entry.
    std::string description(const std::string& indentation = {}) const;
};

/// An optional list of entries. Copies share it, because every update passes each menu along and few have changed.
class SharedMenuItems {
public:
    using List = std::vector<ParameterMenuItem>;

    SharedMenuItems() = default;
    SharedMenuItems(std::nullopt_t) {}
    SharedMenuItems(List items) : items_(std::make_shared<const List>(std::move(items))) {}

    explicit operator bool() const { return items_ != nullptr; }
    const List& operator*() const { return *items_; }
    const List* operator->() const { return items_.get(); }

    bool isSharedWith(const SharedMenuItems& other) const { return items_ == other.items_; }
    bool operator==(const SharedMenuItems& other) const;

private:
    std::shared_ptr<const List> items_;
};

} // namespace zq
