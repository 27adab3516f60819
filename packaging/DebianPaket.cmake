# `cpack -G DEB` in the build folder packs what `cmake --install` installs into
# vantor_<version>_amd64.deb. The version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_VENDOR Vantor-Projekt)
set(CPACK_PACKAGE_CONTACT "Vantor-Projekt <vantor@vantor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan repayment planner, exact to the cent - Tilgungsplan, centgenau")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/beschreibung.txt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its debug information; the package does not need it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vantor.example/)
# dpkg-shlibdeps works out the libraries the binaries link against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET vantor)
    # Loaded at run time, so no linker sees them: the window's layout is
    # measured for Liberation Sans, and Qt's own buttons speak German only
    # with its translations. The charts library is found by dpkg-shlibdeps
    # in the chart module too; named here so that the "Verlauf" window's
    # dependency is plain.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, libqt6charts6")
endif()

include(CPack)
