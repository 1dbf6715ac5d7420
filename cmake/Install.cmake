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

# Directories as Debian makes them, whatever the builder's umask.
set(quorrel_directory_permissions OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${quorrel_directory_permissions})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${quorrel_directory_permissions})

# Debian puts games in /usr/games; relative to the prefix, so that a plain install lands
# in /usr/local/games, which is on the same default PATH.
set(QUORREL_INSTALL_GAMESDIR games CACHE STRING "Where the game's binary goes, under the prefix")
# No RUNPATH: every library the game links comes from the system's own directories.
set_target_properties(quorrel PROPERTIES INSTALL_RPATH "")
install(TARGETS quorrel RUNTIME DESTINATION "${QUORREL_INSTALL_GAMESDIR}")
# The compiler's ident string serves no one in a shipped binary (Debian's own strip drops it).
if(CMAKE_OBJCOPY)
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORREL_INSTALL_GAMESDIR}/quorrel\"
    COMMAND_ERROR_IS_FATAL ANY)")
endif()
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

# The maintainer is the one dist/control names, the same whoever builds.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${quorrel_dist}/control")
file(STRINGS "${quorrel_dist}/control" quorrel_maintainer REGEX "^Maintainer: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Maintainer: *" "" quorrel_maintainer "${quorrel_maintainer}")
if(NOT quorrel_maintainer MATCHES "^[^<]+ <[^>]+@[^>]+>$")
  message(FATAL_ERROR "dist/control: no 'Maintainer: Name <address>' line")
endif()

# The documentation Debian expects of every package: copyright, changelog, manual page,
# the upstream NEWS, and the one lintian tag the game cannot avoid, explained where it is
# overridden.
set(quorrel_doc "${CMAKE_BINARY_DIR}/package-doc")
set(quorrel_docdir "${CMAKE_INSTALL_DATADIR}/doc/quorrel")
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
quorrel_write_changelog("${quorrel_metainfo}" "${quorrel_doc}/changelog" "${quorrel_maintainer}")
string(REGEX MATCH "date=\"([^\"]*)\"" quorrel_match "${quorrel_newest_release}")
set(QUORREL_RELEASE_DATE "${CMAKE_MATCH_1}")
# The manual page in English and its translations, built with the game.
include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)
# Compressed the way dh_compress does it: best ratio, no name or time stamp inside.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/NEWS")
configure_file("${PROJECT_SOURCE_DIR}/NEWS" "${quorrel_doc}/NEWS" COPYONLY)
foreach(file IN ITEMS changelog NEWS)
  execute_process(COMMAND gzip -9n -c "${quorrel_doc}/${file}" OUTPUT_FILE "${quorrel_doc}/${file}.gz"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES "${QUORREL_MAN_DIR}/quorrel.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
foreach(language IN LISTS QUORREL_MAN_LANGUAGES)
  install(FILES "${QUORREL_MAN_DIR}/${language}/quorrel.6.gz"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/${language}/man6")
endforeach()
install(FILES "${quorrel_dist}/copyright" "${quorrel_doc}/NEWS.gz" DESTINATION "${quorrel_docdir}")
# Debian's own files, the changelog in its format and the lintian override, only in a
# package (the .deb below, and `make install` under dh): a plain install leaves them out.
install(FILES "${quorrel_doc}/changelog.gz" DESTINATION "${quorrel_docdir}"
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES "${quorrel_dist}/quorrel.lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME quorrel
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
# Everything a plain install installs, and Debian's own files.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Quorrel;ALL;/"
                                 "${CMAKE_BINARY_DIR};Quorrel;debian;/")
set(CPACK_PACKAGE_NAME quorrel)
set(CPACK_PACKAGE_VENDOR "The Quorrel developers")
set(CPACK_PACKAGE_CONTACT "${quorrel_maintainer}")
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own texts in the player's language, beside the game's: the buttons of a message box.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The same bytes for the same sources: see ReproducibleDeb.cmake.in.
find_package(Git QUIET)
configure_file("${CMAKE_CURRENT_LIST_DIR}/ReproducibleDeb.cmake.in"
               "${CMAKE_BINARY_DIR}/ReproducibleDeb.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/ReproducibleDeb.cmake")
include(CPack)
