# The manual page, built with the game into ${QUORREL_MAN_DIR}: quorrel.6 in English, from
# dist/quorrel.6.in, and <language>/quorrel.6 for each dist/man/po/<language>.po, translated
# from the English page by po4a (dist/man/po4a.cfg), each with its .gz. A page never lags
# behind the English one: the translations.manual test fails on any paragraph that a .po
# lacks or that changed since it was translated.
find_program(QUORREL_PO4A po4a)
if(NOT QUORREL_PO4A)
  message(FATAL_ERROR "po4a is missing: it translates the manual page (run scripts/install-deps)")
endif()
set(QUORREL_MAN_DIR "${CMAKE_BINARY_DIR}/man")
file(MAKE_DIRECTORY "${QUORREL_MAN_DIR}/in")
set(quorrel_man_source "${PROJECT_SOURCE_DIR}/dist/quorrel.6.in")
set(quorrel_man_config "${PROJECT_SOURCE_DIR}/dist/man/po4a.cfg")
file(GLOB quorrel_man_po CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/dist/man/po/*.po")
set(QUORREL_MAN_LANGUAGES "")
foreach(po IN LISTS quorrel_man_po)
  get_filename_component(language "${po}" NAME_WE)
  list(APPEND QUORREL_MAN_LANGUAGES "${language}")
endforeach()

# The translated sources, <language>/quorrel.6.in, all in one run of po4a, which reads the
# .po files and leaves them as they are (--force: po4a would otherwise keep a page that is
# newer than the .po, as after a checkout of an older one).
set(quorrel_man_translated "")
foreach(language IN LISTS QUORREL_MAN_LANGUAGES)
  list(APPEND quorrel_man_translated "${QUORREL_MAN_DIR}/in/${language}/quorrel.6.in")
endforeach()
if(QUORREL_MAN_LANGUAGES)
  add_custom_command(
    OUTPUT ${quorrel_man_translated}
    COMMAND "${QUORREL_PO4A}" --force --no-update --srcdir "${PROJECT_SOURCE_DIR}"
            --destdir "${QUORREL_MAN_DIR}/in" "${quorrel_man_config}"
    DEPENDS "${quorrel_man_source}" "${quorrel_man_config}" ${quorrel_man_po}
    WORKING_DIRECTORY "${QUORREL_MAN_DIR}"
    COMMENT "Translating the manual page (${QUORREL_MAN_LANGUAGES})"
    VERBATIM)
endif()

# Every page with its version and date, and compressed.
set(quorrel_man_pages "")
foreach(page IN ITEMS "" ${QUORREL_MAN_LANGUAGES})
  if(page STREQUAL "")
    set(in "${quorrel_man_source}")
    set(out "${QUORREL_MAN_DIR}/quorrel.6")
  else()
    set(in "${QUORREL_MAN_DIR}/in/${page}/quorrel.6.in")
    set(out "${QUORREL_MAN_DIR}/${page}/quorrel.6")
  endif()
  add_custom_command(
    OUTPUT "${out}" "${out}.gz"
    COMMAND "${CMAKE_COMMAND}" "-DIN=${in}" "-DOUT=${out}"
            "-DPROJECT_VERSION=${PROJECT_VERSION}"
            "-DQUORREL_RELEASE_DATE=${QUORREL_RELEASE_DATE}"
            -P "${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake"
    DEPENDS "${in}" "${CMAKE_CURRENT_LIST_DIR}/ManPage.cmake"
    VERBATIM)
  list(APPEND quorrel_man_pages "${out}" "${out}.gz")
endforeach()
add_custom_target(quorrel_man_pages ALL DEPENDS ${quorrel_man_pages})

# `cmake --build build --target update_man_translations` brings dist/man/po/quorrel.pot and
# every .po up to date with the English page: a new paragraph comes in untranslated, a
# changed one fuzzy, for the translator.
add_custom_target(update_man_translations
  COMMAND "${QUORREL_PO4A}" --no-translations "${quorrel_man_config}"
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Bringing dist/man/po up to date with dist/quorrel.6.in"
  VERBATIM)
