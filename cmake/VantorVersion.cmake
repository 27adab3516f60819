# One version for the code, the Windows resources and the package, all taken
# from project(Vantor VERSION ...).

# The reverse-DNS name under which the desktop knows the program: the .desktop
# file, the icons and the AppStream component all carry it.
set(VANTOR_APP_ID example.vantor.Vantor)

# Code that names the version links vantor_version and includes
# <VantorVersion.h>. configure_file rewrites the header only when its text
# changes, so a reconfigure alone recompiles nothing.
set(VANTOR_GENERIERT ${CMAKE_BINARY_DIR}/generiert)
configure_file(${CMAKE_CURRENT_LIST_DIR}/VantorVersion.h.in ${VANTOR_GENERIERT}/VantorVersion.h @ONLY)
add_library(vantor_version INTERFACE)
target_include_directories(vantor_version INTERFACE ${VANTOR_GENERIERT})

# The Windows version resource. Its fixed part wants four numbers, so missing
# ones count as 0. The resource compiler resolves the icon relative to the
# generated file, so it gets the icon's full path.
set(VANTOR_RC_VERSION)
foreach(teil MAJOR MINOR PATCH TWEAK)
    if("${Vantor_VERSION_${teil}}" STREQUAL "")
        list(APPEND VANTOR_RC_VERSION 0)
    else()
        list(APPEND VANTOR_RC_VERSION ${Vantor_VERSION_${teil}})
    endif()
endforeach()
list(JOIN VANTOR_RC_VERSION ", " VANTOR_RC_VERSION)
if(NOT VANTOR_VERSIONSDATUM MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    message(FATAL_ERROR "VANTOR_VERSIONSDATUM must be YYYY-MM-DD, not '${VANTOR_VERSIONSDATUM}'")
endif()
string(REGEX REPLACE "^([0-9]+)-([0-9]+)-([0-9]+)$" "\\3.\\2.\\1" VANTOR_RC_DATEIDATUM
                     "${VANTOR_VERSIONSDATUM}")
set(VANTOR_RC_ICON ${PROJECT_SOURCE_DIR}/src/ui/resources/vantor.ico)
configure_file(${PROJECT_SOURCE_DIR}/src/ui/resources/vantor.rc.in ${VANTOR_GENERIERT}/vantor.rc @ONLY)
if(WIN32 AND TARGET vantor)
    target_sources(vantor PRIVATE ${VANTOR_GENERIERT}/vantor.rc)
endif()
