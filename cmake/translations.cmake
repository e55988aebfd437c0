# SPDX-License-Identifier: GPL-3.0-or-later
# The translations of po/: every language po/LINGUAS lists is checked with `msgfmt --check` and
# its game's texts compiled to build/generated/po/LANG.mo, which the program carries as
# "po/LANG.mo"; the desktop entry's and the metainfo's texts (from dist/) are left to
# cmake/install.cmake. Sets
#   QUILLOX_LANGUAGES          the codes of po/LINGUAS, in its order
#   QUILLOX_CATALOGUES         the compiled files
#   QUILLOX_CATALOGUE_ASSETS   their NAME=FILE arguments for embed_assets
find_program(QUILLOX_MSGFMT msgfmt REQUIRED)
find_program(QUILLOX_MSGGREP msggrep REQUIRED)

file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS lingua_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(QUILLOX_LANGUAGES)
foreach(line IN LISTS lingua_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX MATCHALL "[^ \t]+" codes "${line}")
  list(APPEND QUILLOX_LANGUAGES ${codes})
endforeach()

set(QUILLOX_CATALOGUES)
set(QUILLOX_CATALOGUE_ASSETS)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated/po)
foreach(code IN LISTS QUILLOX_LANGUAGES)
  set(po ${CMAKE_SOURCE_DIR}/po/${code}.po)
  set(game_po ${CMAKE_BINARY_DIR}/generated/po/${code}.game.po)
  set(mo ${CMAKE_BINARY_DIR}/generated/po/${code}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${QUILLOX_MSGFMT} --check -o /dev/null ${po}
    COMMAND ${QUILLOX_MSGGREP} --invert-match --location=dist/* -o ${game_po} ${po}
    COMMAND ${QUILLOX_MSGFMT} -o ${mo} ${game_po}
    DEPENDS ${po}
    COMMENT "Checking and compiling the ${code} translation")
  list(APPEND QUILLOX_CATALOGUES ${mo})
  list(APPEND QUILLOX_CATALOGUE_ASSETS po/${code}.mo=${mo})
endforeach()
