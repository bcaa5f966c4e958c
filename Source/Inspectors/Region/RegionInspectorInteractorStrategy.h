#pragma once

#include "ZQApplication/Host/Region/ZQMultiRegionManagerProtocol.h"
#include "ZQApplication/Inspectors/Playback/DefaultValuesTitles.h"

#include <functional>
#include <memory>

namespace zq {

/// Reads and writes the name that a region inspector shows.
class RegionInspectorInteractorStrategy {
public:
    virtual ~RegionInspectorInteractorStrategy() = default;

    virtual std::string name() const = 0;
    virtual void setName(const std::string& name) = 0;
};

/// The name of the selected regions, or the host's words for so many regions when their names differ.
class RegularRegionInspectorInteractorStrategy final : public RegionInspectorInteractorStrategy {
public:
    RegularRegionInspectorInteractorStrategy(
        std::shared_ptr<ZQMultiRegionManagerProtocol> multiRegionManager,
        std::function<std::string(std::int32_t count)> getRegionNameForMultipleRegions);

    std::string name() const override;
    void setName(const std::string& name) override;

private:
    std::shared_ptr<ZQMultiRegionManagerProtocol> multiRegionManager_;
    std::function<std::string(std::int32_t)> getRegionNameForMultipleRegions_;
};

/// "Audio" or "MIDI", which cannot be renamed.
class DefaultValuesRegionInspectorInteractorStrategy final : public RegionInspectorInteractorStrategy {
public:
    explicit DefaultValuesRegionInspectorInteractorStrategy(
        std::shared_ptr<ZQMultiRegionManagerProtocol> multiRegionManager);

    std::string name() const override;
    void setName(const std::string&) override {}

private:
    std::shared_ptr<ZQMultiRegionManagerProtocol> multiRegionManager_;
    DefaultValuesTitles titles_;
};

} // namespace zq
