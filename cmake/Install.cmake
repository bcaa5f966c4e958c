# What `cmake --install` gives a host: the library, its headers, its string and colour tables, and a package for
# find_package(ZQApplication).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(headers_destination ${CMAKE_INSTALL_INCLUDEDIR}/ZQApplication)
set(package_destination ${CMAKE_INSTALL_LIBDIR}/cmake/ZQApplication)

install(TARGETS ZQApplication EXPORT ZQApplicationTargets INCLUDES DESTINATION ${headers_destination})
install(DIRECTORY Source/ DESTINATION ${headers_destination} FILES_MATCHING PATTERN "*.h")
# The string table to translate, and the colour table whose form a host's own colours take.
install(FILES Resources/ZQApplication_en.ts Resources/Colors.json DESTINATION ${CMAKE_INSTALL_DATADIR}/ZQApplication)
install(EXPORT ZQApplicationTargets NAMESPACE ZQApplication:: DESTINATION ${package_destination})

write_basic_package_version_file(ZQApplicationConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ZQApplicationConfig.cmake ${PROJECT_BINARY_DIR}/ZQApplicationConfigVersion.cmake
    DESTINATION ${package_destination})
