#pragma once

#include "ZQApplication/Inspectors/Framework/Inspector.h"

class QWidget;

namespace zq::example {

/// A new view for an inspector of any kind, equipped with this host's pickers.
QWidget* inspectorView(const Inspector& inspector);

} // namespace zq::example
