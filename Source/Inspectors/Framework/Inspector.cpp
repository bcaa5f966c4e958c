#include "ZQApplication/Inspectors/Framework/Inspector.h"

#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"

namespace zq {

Inspector Inspector::nullObject() {
    return {InspectorViewModel::nullObject(), std::make_shared<NullParameterUpdateController>(), nullptr};
}

std::optional<Int> levelOf(const Inspectors& inspectors, InspectorTag tag) {
    // For track, region, region, the tag `region` gives 1; a missing tag gives no value rather
    // than an index past the end.
    const auto found = std::ranges::find(inspectors, tag, &Inspector::tag);
    return found != inspectors.end() ? std::optional<Int>(found - inspectors.begin()) : std::nullopt;
}

} // namespace zq
