/*
 * Builds the three ready-made strategies through one helper, which takes the kind to replace, the
 * kind to put in its place and the kind to select. The helper turns the substitute's kind into a
 * function that asks the provider, so nothing is queried while a strategy is constructed, only
 * when that function is called.
 */
#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorReplacementStrategy.h"

namespace zq {

namespace {

using enum InspectorTag;

struct Swap {
    InspectorTag replace;
    InspectorTag with;
    InspectorTag select;
};

InspectorReplacementStrategy strategy(std::weak_ptr<InspectorProvider> provider, std::string notification, Swap swap) {
    // Holds the provider weakly, so a strategy does not keep the host alive. Once the provider is
    // gone the query answers nothing, and the null inspector takes the substitute's place.
    const auto replacement = [provider = std::move(provider), tag = swap.with] {
        const auto inspector = queryInspector(provider, tag);
        return inspector ? *inspector : Inspector::nullObject();
    };
    return {std::move(notification), swap.replace, swap.with, replacement, swap.select};
}

} // namespace

CellInspectorReplacementStrategy::CellInspectorReplacementStrategy(std::weak_ptr<InspectorProvider> inspectorProvider,
                                                                   std::string notification)
    : InspectorReplacementStrategy(
          strategy(std::move(inspectorProvider), std::move(notification),
                   {.replace = cell, .with = cellDefaultValues, .select = cellDefaultValues})) {}

RegionInspectorReplacementStrategy::RegionInspectorReplacementStrategy(
    std::weak_ptr<InspectorProvider> inspectorProvider, std::string notification)
    : InspectorReplacementStrategy(
          strategy(std::move(inspectorProvider), std::move(notification),
                   {.replace = region, .with = regionDefaultValues, .select = regionDefaultValues})) {}

// Here the selected kind differs from the substitute: `regionInCell` gives way to
// `cellDefaultValues`, yet `cell` is named for selection.
RegionInCellInspectorReplacementStrategy::RegionInCellInspectorReplacementStrategy(
    std::weak_ptr<InspectorProvider> inspectorProvider, std::string notification)
    : InspectorReplacementStrategy(strategy(std::move(inspectorProvider), std::move(notification),
                                            {.replace = regionInCell, .with = cellDefaultValues, .select = cell})) {}

} // namespace zq
