#pragma once

#include "ExampleHost/Document/SongDocument.h"
#include "ZQApplication/Inspectors/Framework/Inspector.h"
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyViewModel.h"

namespace zq {
class ZQApplicationInspectorFactory;
}

namespace zq::example {

/// Builds one of the three chord inspectors, with managers and a collector of its own.
Inspector newChordInspector(InspectorTag kind, const ZQApplicationInspectorFactory& factory,
                            const std::shared_ptr<SongDocument>& document,
                            const std::shared_ptr<InspectorHierarchyViewModel>& hierarchyViewModel);

} // namespace zq::example
