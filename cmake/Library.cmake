# The shared library is linked from two sets of objects. The model's objects have no Qt include path, so model code
# that reaches for Qt does not compile.

# Every header is reached under the library's name, as <ZQApplication/Host/UndoTransaction.h>, here as in a host, so
# that no folder of the library can be taken for one of the host's own. In the build tree that name is a link to Source.
set(ZQ_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${ZQ_INCLUDE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Source ${ZQ_INCLUDE_DIR}/ZQApplication SYMBOLIC)

add_library(zq_model OBJECT)
target_include_directories(zq_model PRIVATE ${ZQ_INCLUDE_DIR})
target_precompile_headers(zq_model PRIVATE ${ZQ_STANDARD_HEADERS})

add_library(zq_views OBJECT)
target_include_directories(zq_views PRIVATE ${ZQ_INCLUDE_DIR})
target_link_libraries(zq_views PRIVATE Qt6::Widgets Qt6::Svg)
target_precompile_headers(zq_views PRIVATE ${ZQ_STANDARD_HEADERS} ${ZQ_QT_HEADERS})

add_library(ZQApplication SHARED $<TARGET_OBJECTS:zq_model> $<TARGET_OBJECTS:zq_views>)
target_include_directories(ZQApplication PUBLIC $<BUILD_INTERFACE:${ZQ_INCLUDE_DIR}>)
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
