#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts, under callgrind, the instructions of exactly 1,000 frames of play (the 98-brick level
# with the ball on the paddle), of the floor (clearing the picture and converting it once through
# the palette) and of the main menu standing still, and prints them per frame, one figure a line:
#
#   build_type Release
#   instructions_per_frame_of_play N
#   instructions_per_frame_of_floor N
#   play_to_floor X.XX
#   instructions_per_still_menu_frame N
#
#   bench/frame_instructions.sh BUILD_DIR [SOURCE_DIR]
#
# BUILD_DIR is a CMake build folder of a Quillox tree. Without one there, a Release build of
# SOURCE_DIR (default: the tree this script is in) is made in it; an existing one is used as it is
# configured, whatever tree and commit it builds. The counted program is always this tree's
# bench/frame_count.cpp, built against that build's libraries, so two trees are measured by the
# same frames. Needs valgrind.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/frame_instructions.sh BUILD_DIR [SOURCE_DIR]}
source_dir=${2:-$here/..}
frames=1000

command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLOX_TESTS=OFF \
    -DQUILLOX_BENCH=OFF >/dev/null
fi
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
source_dir=$(cache_value CMAKE_HOME_DIRECTORY)
build_type=$(cache_value CMAKE_BUILD_TYPE)
cmake --build "$build" --target quillox_headless -j "$(nproc)" >/dev/null

# The flags of the build's own type, so that the frames run as that build's game does.
type_upper=$(tr '[:lower:]' '[:upper:]' <<<"${build_type:-Release}")
read -r -a flags <<<"$(cache_value "CMAKE_CXX_FLAGS_$type_upper")"
counter=$build/frame_instructions/quillox_frame_count
mkdir -p "$(dirname "$counter")"
# A tree from before the frontends moved out of platform/ is seen through the names used now.
includes=(-I "$source_dir")
if [[ ! -d $source_dir/frontends && -d $source_dir/platform/headless ]]; then
  shim=$build/frame_instructions/include
  mkdir -p "$shim/frontends"
  for frontend in common headless; do
    ln -sfn "$source_dir/platform/$frontend" "$shim/frontends/$frontend"
  done
  includes+=(-I "$shim")
fi
# Whatever libraries the build's layers make (one per layer now, fewer in older trees).
"$(cache_value CMAKE_CXX_COMPILER)" -std=c++20 "${flags[@]}" "${includes[@]}" \
  -o "$counter" "$here/frame_count.cpp" \
  -Wl,--start-group "$build"/libquillox_*.a -Wl,--end-group

# count WHAT: the instructions of $frames frames of WHAT, per frame.
count() {
  local out=$build/frame_instructions/callgrind.$1
  valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect='*RunCountedFrames*' \
    "$counter" "$1" "$frames" >/dev/null 2>&1
  awk -v frames="$frames" '/^(summary|totals):/ {printf "%d\n", $2 / frames; exit}' "$out"
}

play=$(count play)
floor=$(count floor)
menu=$(count menu)
echo "build_type ${build_type:-none}"
echo "instructions_per_frame_of_play $play"
echo "instructions_per_frame_of_floor $floor"
awk -v p="$play" -v f="$floor" 'BEGIN {printf "play_to_floor %.2f\n", p / f}'
echo "instructions_per_still_menu_frame $menu"
