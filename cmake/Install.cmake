# Installs the game where a Linux desktop looks for it (binary, desktop entry, icons,
# AppStream metainfo) and packs the same into a .deb:  cmake --build <dir> --target package
include(GNUInstallDirs)

# A model-only build has no game to install.
if(NOT TARGET quorrel)
  return()
endif()

set(quorrel_dist "${PROJECT_SOURCE_DIR}/dist")
set(quorrel_metainfo "${quorrel_dist}/${QUORREL_APP_ID}.metainfo.xml")

# Software centres show the metainfo's newest release as the version, so it must be the
# one we build; a version bump needs a <release> entry (with its date) to go with it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${quorrel_metainfo}")
file(STRINGS "${quorrel_metainfo}" quorrel_newest_release REGEX "<release " LIMIT_COUNT 1)
string(REGEX MATCH "version=\"([^\"]*)\"" quorrel_match "${quorrel_newest_release}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/${QUORREL_APP_ID}.metainfo.xml: its newest <release> is "
                      "'${CMAKE_MATCH_1}' but the project is ${PROJECT_VERSION}; add a "
                      "<release> entry for ${PROJECT_VERSION} at the top of <releases>.")
endif()

# hardening-check can only see fortify in a program that makes a call fortify can check,
# and the game need not make one (today it copies memory only through the C++ library's
# builtins). So scripts/check-package also checks this probe, built with the game's options.
# (It is only looked at, never run: its copy has a length the compiler cannot bound, so
# fortify must turn it into __memcpy_chk.)
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/fortify-probe/probe.cpp" CONTENT [[
#include <cstring>
int main(int, char** argv) {
    char buffer[16];
    std::memcpy(buffer, argv[0], std::strlen(argv[0]) + 1);
    return buffer[0];
}
]])
add_executable(quorrel_fortify_probe EXCLUDE_FROM_ALL
               "${CMAKE_BINARY_DIR}/fortify-probe/probe.cpp")
target_compile_options(quorrel_fortify_probe
                       PRIVATE "$<TARGET_PROPERTY:quorrel,COMPILE_OPTIONS>")
target_compile_definitions(quorrel_fortify_probe
                           PRIVATE "$<TARGET_PROPERTY:quorrel,COMPILE_DEFINITIONS>")
set_target_properties(quorrel_fortify_probe PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
                      RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fortify-probe")

install(TARGETS quorrel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${quorrel_dist}/${QUORREL_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${quorrel_metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
set(quorrel_icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${quorrel_dist}/icons/${QUORREL_APP_ID}.svg"
        DESTINATION "${quorrel_icons}/scalable/apps")
# The sizes draw_assets --icons draws; scripts/check-package fails if the two disagree.
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  install(FILES "${quorrel_dist}/icons/${size}x${size}/${QUORREL_APP_ID}.png"
          DESTINATION "${quorrel_icons}/${size}x${size}/apps")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorrel)
set(CPACK_PACKAGE_VENDOR "The Quorrel developers")
set(CPACK_PACKAGE_CONTACT "The Quorrel developers <developers@quorrel.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quorrel.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "domino logic puzzle")
# Lines kept short by hand: CPack copies them into the control file as they are.
set(CPACK_PACKAGE_DESCRIPTION [[
Quorrel lays a whole set of dominoes, from 3:3 up to 9:9, out at random as a
rectangle and shows only the grid of numbers. Divide the board into the set
again, every domino exactly once, by logic: mark walls between squares that
cannot share a domino, and drag the dominoes from the pile onto the board.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Library dependencies come from dpkg-shlibdeps (package dpkg-dev) reading the binary.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out in Arial and Times metrics; Liberation is what matches them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
include(CPack)
