# What `cmake --install` gives a host: the library, its headers, its string and colour tables, and a package for
# find_package(ZQApplication).

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(headers_destination ${CMAKE_INSTALL_INCLUDEDIR}/ZQApplication)
set(package_destination ${CMAKE_INSTALL_LIBDIR}/cmake/ZQApplication)

# A host reaches a header under the library's name, as <ZQApplication/Host/UndoTransaction.h>, so that it cannot be
# taken for one of the host's own, and the headers include each other the same way. Their own folder is on the path
# too, only so that hosts written for the short form, "Host/UndoTransaction.h", keep working.
install(TARGETS ZQApplication EXPORT ZQApplicationTargets
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${headers_destination})
install(DIRECTORY Source/ DESTINATION ${headers_destination} FILES_MATCHING PATTERN "*.h")
# The string table to translate, and the colour table whose form a host's own colours take.
install(FILES Resources/ZQApplication_en.ts Resources/Colors.json DESTINATION ${CMAKE_INSTALL_DATADIR}/ZQApplication)
install(EXPORT ZQApplicationTargets NAMESPACE ZQApplication:: DESTINATION ${package_destination})

write_basic_package_version_file(ZQApplicationConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ZQApplicationConfig.cmake ${PROJECT_BINARY_DIR}/ZQApplicationConfigVersion.cmake
    DESTINATION ${package_destination})
