#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zq {

/// One of the host's flat menus. It is asked afresh whenever the menu is built.
template <class Value>
class MenuItemEnumerator {
public:
    using Receiver = std::function<void(const std::string& text, Value, const std::string& accessibilityIdentifier)>;

    virtual ~MenuItemEnumerator() = default;

    /// Calls `receiver` once for each entry, in menu order, before it returns.
    virtual void enumerate(const Receiver& receiver) const = 0;
};

template <class Value>
using MenuSource = std::shared_ptr<const MenuItemEnumerator<Value>>;

/// A menu whose entries never change.
template <class Value>
class FixedMenuItemEnumerator final : public MenuItemEnumerator<Value> {
public:
    struct Entry {
        std::string text;
        Value value;
        std::string accessibilityIdentifier = text;
    };

    explicit FixedMenuItemEnumerator(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    void enumerate(const typename MenuItemEnumerator<Value>::Receiver& receiver) const override {
        for (const Entry& entry : entries_)
            receiver(entry.text, entry.value, entry.accessibilityIdentifier);
    }

private:
    std::vector<Entry> entries_;
};

/// As in `fixedMenu<float>({{"Half", 0.5f}, {"Normal", 1}})`. Without entries it is the null form.
template <class Value>
MenuSource<Value> fixedMenu(std::vector<typename FixedMenuItemEnumerator<Value>::Entry> entries = {}) {
    return std::make_shared<FixedMenuItemEnumerator<Value>>(std::move(entries));
}

} // namespace zq
