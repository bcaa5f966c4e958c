/*
 * Supplies the name shown by a region inspector. One strategy reads and writes the names of the
 * selected regions through the manager; the other derives a fixed title from the selected kinds.
 */
#include "ZQApplication/Inspectors/Region/RegionInspectorInteractorStrategy.h"

namespace zq {

RegularRegionInspectorInteractorStrategy::RegularRegionInspectorInteractorStrategy(
    std::shared_ptr<ZQMultiRegionManagerProtocol> multiRegionManager,
    std::function<std::string(std::int32_t)> getRegionNameForMultipleRegions)
    : multiRegionManager_(std::move(multiRegionManager)),
      getRegionNameForMultipleRegions_(std::move(getRegionNameForMultipleRegions)) {}

std::string RegularRegionInspectorInteractorStrategy::name() const {
    const std::int32_t count = multiRegionManager_->numRegions();
    const bool namesDiffer = multiRegionManager_->mixedStateForParamID(TRegionParamID::name);
    // Three regions with differing names give the host's text for 3, while three that share a name
    // show that name. The count check keeps a single region on its own name whatever the mixed
    // state says.
    return count >= 2 && namesDiffer ? getRegionNameForMultipleRegions_(count) : multiRegionManager_->name();
}

void RegularRegionInspectorInteractorStrategy::setName(const std::string& name) {
    multiRegionManager_->setName(name);
}

DefaultValuesRegionInspectorInteractorStrategy::DefaultValuesRegionInspectorInteractorStrategy(
    std::shared_ptr<ZQMultiRegionManagerProtocol> multiRegionManager)
    : multiRegionManager_(std::move(multiRegionManager)) {}

std::string DefaultValuesRegionInspectorInteractorStrategy::name() const {
    // Audio decides the title, even when other kinds are selected with it.
    return titles_.title(contains(multiRegionManager_->regionTypes(), MultiRegionManagerRegionType::audio));
}

} // namespace zq
