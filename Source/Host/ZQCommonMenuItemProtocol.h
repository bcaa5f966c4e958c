#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zq {

/// An entry of a menu tree that the host has built: a leaf to choose, or a container of further entries.
class ZQCommonMenuItemProtocol {
public:
    using Items = std::vector<std::shared_ptr<const ZQCommonMenuItemProtocol>>;

    virtual ~ZQCommonMenuItemProtocol() = default;

    virtual std::string name() const = 0;
    /// What the closed control shows in place of `name()`.
    virtual std::optional<std::string> shortName() const = 0;
    virtual bool isLeaf() const = 0;
    virtual Items subitems() const = 0;
    /// May be empty. It must do no more than report the leaf's value to the handler that the menu was made with: every
    /// leaf's action is run once just to learn that value.
    virtual std::function<void()> action() const = 0;
};

/// A menu entry as plain data, for hosts that have no menu objects of their own.
class CommonMenuItem final : public ZQCommonMenuItemProtocol {
public:
    static std::shared_ptr<CommonMenuItem> leaf(std::string name, std::function<void()> action,
                                                std::optional<std::string> shortName = {});
    static std::shared_ptr<CommonMenuItem> menu(std::string name, Items subitems = {});

    std::string name() const override { return name_; }
    std::optional<std::string> shortName() const override { return shortName_; }
    bool isLeaf() const override { return isLeaf_; }
    Items subitems() const override { return subitems_; }
    std::function<void()> action() const override { return action_; }

    void setSubitems(Items subitems) { subitems_ = std::move(subitems); }

private:
    std::string name_;
    std::optional<std::string> shortName_;
    bool isLeaf_ = false;
    Items subitems_;
    std::function<void()> action_;
};

} // namespace zq
