#pragma once

#include "ExampleHost/Adapters/SelectedObjects.h"
#include "ZQApplication/Host/Cell/VantriClipProperties.h"
#include "ZQApplication/Host/Cell/VantriClipRelativeProperties.h"

// Both present `cells` to a cell inspector. What this song has no notion of is left to the null objects.

namespace zq::example {

std::shared_ptr<VantriClipProperties> makeClipProperties(SelectedObjects<Cell> cells);
std::shared_ptr<VantriClipRelativeProperties> makeClipRelativeProperties(SelectedObjects<Cell> cells);

} // namespace zq::example
