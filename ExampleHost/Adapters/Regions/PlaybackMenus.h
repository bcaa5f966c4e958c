#pragma once

#include "ZQApplication/Inspectors/Cell/CellInspectorMenuEnumerators.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorMenuEnumerators.h"

namespace zq::example {

RegionInspectorMenuEnumerators regionMenuEnumerators();
CellInspectorMenuEnumerators cellMenuEnumerators();

/// Gives the library the host's words for a cell's trigger mode and start, for the rest of the process.
void installClipTexts();

} // namespace zq::example
