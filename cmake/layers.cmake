# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, stated by the build. Each folder below is a library of its own, and each is compiled
# against an include tree of its own, made here in the build folder: the folders it may include
# (itself and those below it) as headers that forward to the real ones, and every other folder as
# stand-ins that stop the compiler with a message naming both layers. The folders that run without
# SDL get such stand-ins for SDL's headers too. A wrong include therefore fails `cmake --build`,
# not only tests/check_layers.sh, which stays as the second line (it also catches environment
# reads and the C library's file and process headers, which the standard headers themselves use).
#
# Every layer's library also compiles one file that includes each of its headers, so a header no
# source of its own layer includes is held to the same rule.

get_filename_component(QUILLOX_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# Every folder that is a layer, bottom first.
set(QUILLOX_LAYER_FOLDERS
  platform/api media sprites core playfield screens app
  frontends/common frontends/sdl frontends/web frontends/headless)

# The SDL header names a folder without SDL must not reach for, as <SDL.h> and as <SDL2/SDL.h>.
set(QUILLOX_SDL_HEADERS)
foreach(dir IN LISTS SDL2_INCLUDE_DIRS SDL2_MIXER_INCLUDE_DIRS)
  file(GLOB found RELATIVE ${dir} ${dir}/SDL*.h)
  list(APPEND QUILLOX_SDL_HEADERS ${found})
endforeach()
list(REMOVE_DUPLICATES QUILLOX_SDL_HEADERS)

# The library of a layer's folder: quillox_api, quillox_media, ..., quillox_common, quillox_sdl.
function(quillox_layer_target folder out)
  string(REGEX REPLACE "^(platform|frontends)/" "" name ${folder})
  set(${out} quillox_${name} PARENT_SCOPE)
endfunction()

function(quillox_layer_include_tree folder out)
  quillox_layer_target(${folder} target)
  set(${out} ${CMAKE_BINARY_DIR}/layers/${target}/include PARENT_SCOPE)
endfunction()

# Writes a file only when its text changes, so configuring again rebuilds nothing.
function(quillox_write_if_changed path text)
  file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
endfunction()

# quillox_layer_tree(<folder> [BELOW <folder>...] [SDL])
#   Makes the layer's include tree. BELOW names the layers directly below it: it may include them
#   and everything below them. SDL: the layer may include SDL's headers.
function(quillox_layer_tree folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SDL" "" "BELOW")
  set(allowed ${folder})
  set(pending ${arg_BELOW})
  while(pending)
    list(POP_FRONT pending below)
    if(NOT below IN_LIST allowed)
      list(APPEND allowed ${below})
      list(APPEND pending ${QUILLOX_LAYER_BELOW_${below}})
    endif()
  endwhile()
  set(QUILLOX_LAYER_BELOW_${folder} ${arg_BELOW} PARENT_SCOPE)

  quillox_layer_include_tree(${folder} tree)
  foreach(other IN LISTS QUILLOX_LAYER_FOLDERS)
    file(GLOB headers RELATIVE ${QUILLOX_SOURCE_DIR} CONFIGURE_DEPENDS ${QUILLOX_SOURCE_DIR}/${other}/*.h)
    foreach(header IN LISTS headers)
      if(other IN_LIST allowed)
        quillox_write_if_changed(${tree}/${header} "#include \"${QUILLOX_SOURCE_DIR}/${header}\"\n")
      else()
        quillox_write_if_changed(${tree}/${header}
          "#error \"${folder} may not include ${other} (${header}): a layer includes only itself and the layers below it, see CONTRIBUTING.md\"\n")
      endif()
    endforeach()
  endforeach()
  if(NOT arg_SDL)
    foreach(header IN LISTS QUILLOX_SDL_HEADERS)
      foreach(path IN ITEMS ${header} SDL2/${header})
        quillox_write_if_changed(${tree}/${path}
          "#error \"${folder} may not include SDL (${path}): only frontends/sdl reaches SDL, the rest goes through platform/api\"\n")
      endforeach()
    endforeach()
  endif()
endfunction()

# quillox_layer_library(<folder> [SOURCES <file>...] [EXCLUDE <regex>])
#   The layer's library: its folder's *.cpp (but those matching EXCLUDE), SOURCES, and one file
#   that includes every header of the layer, all compiled against the layer's include tree. It
#   links the layers directly below it.
function(quillox_layer_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "SOURCES")
  quillox_layer_target(${folder} target)
  quillox_layer_include_tree(${folder} tree)

  file(GLOB own_headers RELATIVE ${QUILLOX_SOURCE_DIR} CONFIGURE_DEPENDS ${QUILLOX_SOURCE_DIR}/${folder}/*.h)
  set(every_header "// Every header of ${folder}, each as the layer itself sees it.\n")
  foreach(header IN LISTS own_headers)
    string(APPEND every_header "#include \"${header}\"\n")
  endforeach()
  set(every_header_cpp ${CMAKE_BINARY_DIR}/layers/${target}/every_header.cpp)
  quillox_write_if_changed(${every_header_cpp} "${every_header}")

  file(GLOB sources CONFIGURE_DEPENDS ${QUILLOX_SOURCE_DIR}/${folder}/*.cpp)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  add_library(${target} STATIC ${sources} ${arg_SOURCES} ${every_header_cpp})
  # PRIVATE: a layer's tree is its own; the layers above it bring theirs.
  target_include_directories(${target} PRIVATE ${tree})
  foreach(below IN LISTS QUILLOX_LAYER_BELOW_${folder})
    quillox_layer_target(${below} below_target)
    target_link_libraries(${target} PUBLIC ${below_target})
  endforeach()
endfunction()

# The layers, bottom first, each with the layers directly below it.
quillox_layer_tree(platform/api)
quillox_layer_tree(media BELOW platform/api)
quillox_layer_tree(sprites BELOW media)
quillox_layer_tree(core BELOW sprites)
quillox_layer_tree(playfield BELOW core)
quillox_layer_tree(screens BELOW core)
quillox_layer_tree(app BELOW playfield screens)
# The machines the game runs on: what they share needs no SDL; the window and the simulator each
# drive the game and never include each other.
quillox_layer_tree(frontends/common BELOW platform/api)
quillox_layer_tree(frontends/sdl BELOW app frontends/common SDL)
quillox_layer_tree(frontends/headless BELOW app frontends/common)
# The browser's page runs the window's code on SDL's browser port.
quillox_layer_tree(frontends/web BELOW frontends/sdl SDL)
