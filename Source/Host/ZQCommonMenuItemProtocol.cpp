/*
 * Builds menu entries, with `leaf` taking a bare entry from `menu` and then turning it into a
 * choice.
 */
#include "ZQApplication/Host/ZQCommonMenuItemProtocol.h"

namespace zq {

std::shared_ptr<CommonMenuItem> CommonMenuItem::leaf(std::string name, std::function<void()> action,
                                                     std::optional<std::string> shortName) {
    auto item = menu(std::move(name));
    // The flag alone marks a leaf; having no subitems does not, as `menu("A")` yields an empty
    // container.
    item->isLeaf_ = true;
    item->action_ = std::move(action);
    item->shortName_ = std::move(shortName);
    return item;
}

std::shared_ptr<CommonMenuItem> CommonMenuItem::menu(std::string name, Items subitems) {
    auto item = std::make_shared<CommonMenuItem>();
    item->name_ = std::move(name);
    item->subitems_ = std::move(subitems);
    return item;
}

} // namespace zq
