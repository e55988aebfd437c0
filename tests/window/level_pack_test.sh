#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `quillox --levels FILE` in the real window: "NOVÁ HRA" plays that pack's first level at once,
# with no list of packs between; a file that is not a pack is named on the terminal with its line
# and column, and the game plays its own first level instead.
#
# Usage: tests/window/level_pack_test.sh BUILD_DIR
# Needs Xvfb, xdotool and ImageMagick. Screenshots stay in a temporary folder whose path is
# printed on a failure.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-level-pack "$@"
start_x

cat >"$work/stairs.txt" <<'PACK'
# Quillox levels
# name: Schody
# author: Quillox tests
 9
  9
   9
    9
konec_levelu
konec_hry
PACK
cat >"$work/broken.txt" <<'PACK'
# Quillox levels
# name: Rozbitá
 11
 1x1
konec_levelu
konec_hry
PACK

# The bricks' part of the picture as the first level waits for its serve: new_game NAME [OPTION...]
# prints the file's path.
new_game() {
  local name=$1
  shift
  game_options=("$@")
  start_game "$name" "$work/$name-config"
  keys Escape
  settled_picture "$name-menu" >/dev/null
  keys Return
  local shot picture
  shot=$(settled_picture "$name-serve")
  picture=$(picture_of "$shot")
  convert "$picture" -crop 280x135+20+18 +repage "$work/$name-bricks.png"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  echo "$work/$name-bricks.png"
}

own=$(new_game own)
pack=$(new_game pack --levels "$work/stairs.txt")
broken=$(new_game broken --levels "$work/broken.txt")

same_picture "$own" "$pack" && fail "--levels played the game's own first level: $pack"
grep -qF "stairs.txt" "$work/pack.err" && fail "a good pack drew complaints: $(cat "$work/pack.err")"
grep -qF "$work/broken.txt:4:3: 'x' is not a brick (1-9) or an empty cell" "$work/broken.err" ||
  fail "the bad pack was not named with its line and column: $(cat "$work/broken.err")"
same_picture "$own" "$broken" || fail "with a bad pack the game did not play its own levels: $broken"
echo "Level pack test passed."
