# SPDX-License-Identifier: GPL-3.0-or-later
# The installation on Linux: the tarvo start-up step in front of the launcher, tarvo-dat, the shipped
# defaults, the desktop entry, the icon theme's pictures, the AppStream metadata and the man pages; and the
# Debian package built from the same rules.
include(GNUInstallDirs)

# The program component is all that the start-up step needs; scripts/run stages it alone.
install(TARGETS tarvo-start tarvo-dat DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS tarvo DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tarvo COMPONENT program)
install(FILES ${CMAKE_BINARY_DIR}/resources/Tarvo.dat ${CMAKE_SOURCE_DIR}/resources/Tarvo.ini
    ${CMAKE_SOURCE_DIR}/resources/Tarvo.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvo COMPONENT program)

# The licence, where Debian's tools and users look for it.
install(FILES copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvo COMPONENT desktop)

configure_file(tarvo.desktop.in ${TARVO_APP_ID}.desktop @ONLY)
configure_file(tarvo.metainfo.xml.in ${TARVO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TARVO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TARVO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)

set(iconSides 16 22 24 32 48 64 128 256)
set(icons)
foreach(side ${iconSides})
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${side}x${side}/apps/${TARVO_APP_ID}.png)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps COMPONENT desktop)
    list(APPEND icons ${icon})
endforeach()
add_custom_command(OUTPUT ${icons}
    COMMAND ${TARVO_RUN_BUILD_TOOL} $<TARGET_FILE:tarvo-icons> ${CMAKE_CURRENT_BINARY_DIR}/icons ${TARVO_APP_ID} ${iconSides}
    DEPENDS tarvo-icons VERBATIM COMMENT "Drawing the icon")

set(manPages)
foreach(page tarvo.6 tarvo-dat.1)
    configure_file(man/${page} man/${page} @ONLY)
    add_custom_command(OUTPUT man/${page}.gz
        COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/man/${page}
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/man/${page} VERBATIM)
    string(REGEX REPLACE ".*\\." "" section ${page})
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT desktop)
    list(APPEND manPages ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(tarvo_desktop_files ALL DEPENDS ${icons} ${manPages})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the libraries the programs link; Qt's platform plugins (libqt6gui6 only
# recommends them) and the fonts that stand in for the layouts' Windows fonts it cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

if(TARVO_TESTS)
    add_test(NAME InstallTree COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install-tree.sh
        ${CMAKE_BINARY_DIR} ${TARVO_APP_ID} ${PROJECT_VERSION})
    add_test(NAME DebianPackage COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/debian-package.sh
        ${CMAKE_BINARY_DIR} ${TARVO_APP_ID})
    add_test(NAME NoDisplayMessage COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/no-display.sh $<TARGET_FILE:tarvo>)
    # The Windows build's packages, made from this build's pictures and data and tried under Wine, which
    # must run alone (its first start in a new prefix can fail under a heavy load).
    if(NOT TARVO_SANITIZE)
        add_test(NAME WindowsPackages COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows-packages.sh
            ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
        set_tests_properties(WindowsPackages PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 RUN_SERIAL TRUE)
    endif()
endif()
