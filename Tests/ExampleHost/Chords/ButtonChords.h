#pragma once

#include "ExampleHost/Document/Harmony.h"

#include <vector>

namespace zq::test {

/// Every chord that the type and option buttons can build from C: each type with at most one of its allowed options
/// of each degree.
std::vector<example::Harmony> everyChordTheButtonsBuild();

} // namespace zq::test
