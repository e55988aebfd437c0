# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package CPack makes of it. Only the game is
# installed: the simulator, the tools, the benchmarks and the tests stay in the build.

# Debian's documents live under the package's name, not the project's capitalised one.
set(CMAKE_INSTALL_DOCDIR share/doc/quillox CACHE PATH "Documentation (share/doc/quillox)")
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

set(QUILLOX_APP_ID io.github.voxmarra.Quillox)
set(QUILLOX_MAINTAINER "Quillox developers <quillox@voxmarra.org>")

# The version is written once, in project(); the changelog's newest release must be that one.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
quillox_read_changelog(${CMAKE_SOURCE_DIR}/CHANGELOG.md QUILLOX_METAINFO_RELEASES
                       QUILLOX_DEBIAN_CHANGELOG QUILLOX_NEWEST_RELEASE QUILLOX_RELEASE_DATE)
if(NOT QUILLOX_NEWEST_RELEASE STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest release is '${QUILLOX_NEWEST_RELEASE}' but "
                      "project() says ${PROJECT_VERSION}: give the release its changelog entry")
endif()

set(dist ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/${QUILLOX_APP_ID}.metainfo.xml.in
               ${dist}/${QUILLOX_APP_ID}.metainfo.xml.in @ONLY)

# The desktop entry and the metainfo in every language of po/LINGUAS, from the same catalogues
# as the game's texts; their Czech is written in the templates.
set(QUILLOX_DESKTOP_FILES ${dist}/${QUILLOX_APP_ID}.desktop ${dist}/${QUILLOX_APP_ID}.metainfo.xml)
set(po_files ${CMAKE_SOURCE_DIR}/po/LINGUAS)
foreach(code IN LISTS QUILLOX_LANGUAGES)
  list(APPEND po_files ${CMAKE_SOURCE_DIR}/po/${code}.po)
endforeach()
add_custom_command(
  OUTPUT ${QUILLOX_DESKTOP_FILES}
  COMMAND ${QUILLOX_MSGFMT} --desktop -d ${CMAKE_SOURCE_DIR}/po
          --template=${CMAKE_SOURCE_DIR}/dist/${QUILLOX_APP_ID}.desktop.in
          -o ${dist}/${QUILLOX_APP_ID}.desktop
  COMMAND ${QUILLOX_MSGFMT} --xml -d ${CMAKE_SOURCE_DIR}/po
          --template=${dist}/${QUILLOX_APP_ID}.metainfo.xml.in
          -o ${dist}/${QUILLOX_APP_ID}.metainfo.xml
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/${QUILLOX_APP_ID}.desktop.in
          ${dist}/${QUILLOX_APP_ID}.metainfo.xml.in ${po_files}
  COMMENT "Translating the desktop entry and the metainfo")
add_custom_target(quillox_desktop_files ALL DEPENDS ${QUILLOX_DESKTOP_FILES})
configure_file(${CMAKE_SOURCE_DIR}/dist/quillox.6.in ${dist}/quillox.6 @ONLY)
file(WRITE ${dist}/changelog "${QUILLOX_DEBIAN_CHANGELOG}")

# Manual pages, changelogs and documents over 4 KB go compressed, as Debian keeps them; -n
# leaves the time out, so the bytes repeat. The help pages send the player to the README that
# comes with the game: it goes beside the changelog.
set(QUILLOX_DOCUMENTS ${dist}/changelog.gz ${dist}/README.md.gz ${dist}/CHANGELOG.md.gz)
add_custom_command(
  OUTPUT ${dist}/quillox.6.gz ${QUILLOX_DOCUMENTS}
  COMMAND gzip -9nc ${dist}/quillox.6 > ${dist}/quillox.6.gz
  COMMAND gzip -9nc ${dist}/changelog > ${dist}/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/README.md > ${dist}/README.md.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/CHANGELOG.md > ${dist}/CHANGELOG.md.gz
  DEPENDS ${dist}/quillox.6 ${dist}/changelog ${CMAKE_SOURCE_DIR}/README.md
          ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  COMMENT "Compressing the manual page and the documents")
add_custom_target(quillox_documents ALL DEPENDS ${dist}/quillox.6.gz ${QUILLOX_DOCUMENTS})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS quillox RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dist}/${QUILLOX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/${QUILLOX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 48 128 256)
  install(FILES assets/icons/quillox-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUILLOX_APP_ID}.png)
endforeach()
install(FILES ${dist}/quillox.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The shipped level packs, where the game looks for them from its own place (bin/ or games/).
install(FILES ${QUILLOX_SHIPPED_PACKS} DESTINATION ${CMAKE_INSTALL_DATADIR}/games/quillox/levels)
install(FILES dist/copyright ${QUILLOX_DOCUMENTS} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `cpack -G DEB` in a build configured with the "package" preset.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillox)
set(CPACK_PACKAGE_VENDOR "Quillox developers")
set(CPACK_PACKAGE_CONTACT "${QUILLOX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "retro brick breaker with fifty levels")
# Debian shows the description in 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Move the paddle, keep the ball in play and break every brick of fifty\n"
  "levels, the thirtieth with sliding bricks. Points bring random bonuses and\n"
  "spare balls. Around the game are a self-playing demo, settings, a high-score\n"
  "table, help pages and a hidden settings screen. The picture is 320x200 in\n"
  "256 colours, and the game speaks Czech, English and German.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/voxmarra/quillox)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUILLOX_MAINTAINER}")
# The libraries the program links, as dpkg-shlibdeps finds them: the game carries its pictures,
# waves and fonts, so it needs nothing else at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time (frontends/sdl/mixer_library.h), so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6)")
include(CPack)
