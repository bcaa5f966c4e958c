# Defines the target ZQApplication::ZQApplication, which brings its include path, C++20 and Qt Widgets with it.

include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets Svg)

include(${CMAKE_CURRENT_LIST_DIR}/ZQApplicationTargets.cmake)
