# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs' resources; the installation, tarvo.exe beside its start-up step tarvo-start.exe, the
# shipped defaults and the licence, all in one folder; and its packages: a portable zip, and an installer
# whose Start menu entry starts Tarvo through tarvo-start.exe in the user's own program directory.
include(${CMAKE_SOURCE_DIR}/cmake/HostBuild.cmake)
tarvo_host_build_file(TARVO_ICON resources/Tarvo.ico)
tarvo_host_build_file(defaultData resources/Tarvo.dat)

# Gives the program target its icon, version information and manifest, under the description that Windows
# shows for it.
function(tarvo_program_resources target description)
    set(TARVO_PROGRAM ${target})
    set(TARVO_DESCRIPTION ${description})
    set(TARVO_VENDOR ${CPACK_PACKAGE_VENDOR})
    set(TARVO_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    set(resources ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/Program.manifest.in ${TARVO_MANIFEST} @ONLY)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/Program.rc.in ${resources} @ONLY)
    target_sources(${target} PRIVATE ${resources})
    # The resource compiler names no dependencies: the files the resources take in are named here.
    set_source_files_properties(${resources} TARGET_DIRECTORY ${target}
        PROPERTIES OBJECT_DEPENDS "${TARVO_ICON};${TARVO_MANIFEST}")
endfunction()
tarvo_program_resources(tarvo "Tarvo")
tarvo_program_resources(tarvo-start "Tarvo start-up")

install(TARGETS tarvo tarvo-start DESTINATION .)
install(FILES ${defaultData} ${CMAKE_SOURCE_DIR}/resources/Tarvo.ini ${CMAKE_SOURCE_DIR}/resources/Tarvo.hlp
    ${CMAKE_SOURCE_DIR}/COPYING DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(CPACK_SYSTEM_NAME win32)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
else()
    set(CPACK_SYSTEM_NAME win64)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
endif()
set(CPACK_PACKAGE_FILE_NAME tarvo-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME})
set(CPACK_STRIP_FILES ON)
# The zip holds one folder, named as the package is; the installer installs into Program Files\Tarvo.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tarvo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tarvo)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/COPYING)
set(CPACK_NSIS_PACKAGE_NAME Tarvo)
set(CPACK_NSIS_DISPLAY_NAME "Tarvo ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${TARVO_ICON})
set(CPACK_NSIS_MUI_UNIICON ${TARVO_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME tarvo.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${TARVO_HOMEPAGE})
set(CPACK_NSIS_CONTACT ${TARVO_CONTACT})
# The Start menu entry "Tarvo" starts tarvo-start.exe, which starts Tarvo in %APPDATA%\Tarvo.
set(CPACK_PACKAGE_EXECUTABLES tarvo-start Tarvo)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
