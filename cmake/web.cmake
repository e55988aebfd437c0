# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's build (scripts/web): the window's SDL code on SDL's browser port, linked
# statically against SDL2 and SDL2_mixer built for the browser, and the page around it. The
# output is three files for any static web host: index.html, quillox.js and quillox.wasm.

quillox_layer_library(frontends/web EXCLUDE "/web_main\\.cpp$")
add_executable(quillox-web frontends/web/web_main.cpp)
quillox_layer_include_tree(frontends/web web_tree)
target_include_directories(quillox-web PRIVATE ${web_tree})
target_link_libraries(quillox-web PRIVATE quillox_web PkgConfig::SDL2_MIXER)
set_target_properties(quillox-web PROPERTIES OUTPUT_NAME quillox SUFFIX .js)
target_link_options(quillox-web PRIVATE
  # The game's loops wait where a desktop program sleeps; the browser's page must get its turn
  # meanwhile, so those waits give it back (the frame loop until the next animation frame).
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS
  --pre-js ${CMAKE_SOURCE_DIR}/frontends/web/sdl_helpers.js)
set_property(TARGET quillox-web APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/frontends/web/sdl_helpers.js)
configure_file(${CMAKE_SOURCE_DIR}/frontends/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
