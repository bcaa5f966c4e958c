# The shared library is linked from two sets of objects. The model's objects have no Qt include path, so model code
# that reaches for Qt does not compile.

add_library(zq_model OBJECT)
target_include_directories(zq_model PRIVATE ${PROJECT_SOURCE_DIR}/Source)
target_precompile_headers(zq_model PRIVATE ${ZQ_STANDARD_HEADERS})

add_library(zq_views OBJECT)
target_include_directories(zq_views PRIVATE ${PROJECT_SOURCE_DIR}/Source)
target_link_libraries(zq_views PRIVATE Qt6::Widgets Qt6::Svg)
target_precompile_headers(zq_views PRIVATE ${ZQ_STANDARD_HEADERS} ${ZQ_QT_HEADERS})

add_library(ZQApplication SHARED $<TARGET_OBJECTS:zq_model> $<TARGET_OBJECTS:zq_views>)
# In the build tree, too, the headers can be reached under the library's name, as a host reaches them once installed.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Source ${PROJECT_BINARY_DIR}/include/ZQApplication SYMBOLIC)
target_include_directories(ZQApplication PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/Source>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>)
target_compile_features(ZQApplication PUBLIC cxx_std_20)
target_link_libraries(ZQApplication PUBLIC Qt6::Widgets PRIVATE Qt6::Svg)
target_link_options(ZQApplication PRIVATE LINKER:--no-undefined)
set_target_properties(ZQApplication PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

# Adds sources that see only the standard library.
function(zq_model_sources)
    target_sources(zq_model PRIVATE ${ARGN})
endfunction()

# Adds sources that use Qt.
function(zq_qt_sources)
    target_sources(zq_views PRIVATE ${ARGN})
endfunction()
