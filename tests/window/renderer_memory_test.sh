#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The renderer kept between starts, in the real window on a virtual X server (whose OpenGL runs on
# the CPU): a first start draws into the window's own pixels without loading OpenGL, and a child
# keeps the answer it finds in the cache folder; a start follows a kept answer, even a wrong one,
# and the child puts it right for the next start; an unreadable answer is asked anew.
#
# Usage: tests/window/renderer_memory_test.sh BUILD_DIR
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-renderer "$@"
start_x
answer="$work/cache/Quillox/renderer"

# Whether the game has OpenGL's driver loaded.
opengl_loaded() { grep -q '/dri/.*_dri\.so' "/proc/$game_pid/maps"; }

# Waits up to 10 s for the kept answer to say `renderer WHICH`.
await_answer() {
  for _ in $(seq 100); do
    [[ -f "$answer" ]] && tail -n 1 "$answer" | grep -qx "renderer $1" && return 0
    sleep 0.1
  done
  fail "the kept answer never said 'renderer $1': $(cat "$answer" 2>/dev/null)"
}

# Starts the game, checks it shows a picture, waits for the child's answer, closes the game.
start_and_await() {
  local name=$1 expected=$2
  start_game "$name" "$work/config"
  sleep 1.5
  is_black "$(snap "$name")" && fail "$name: the window is all black"
  loaded=no
  opengl_loaded && loaded=yes
  await_answer "$expected"
  close_window
  wait_for_end 5
  [[ "$game_status" == 0 ]] || fail "$name: the game ended with status $game_status"
}

start_and_await first software
[[ "$loaded" == no ]] || fail "the first start loaded OpenGL into the game"
grep -qx "desktop .*DISPLAY=$DISPLAY" "$answer" || fail "the answer is not for $DISPLAY: $(cat "$answer")"
grep -q '^driver-file [0-9]* [0-9]* /.*\.so' "$answer" || fail "the answer names no driver file"
echo "first start: $(tail -n 1 "$answer")"

sed -i 's/^renderer software$/renderer accelerated/' "$answer"
start_and_await kept-wrong software
[[ "$loaded" == yes ]] || fail "a start did not follow the kept answer"
echo "a wrong answer was followed once and put right"

echo "renderer accelerated" >"$answer"
start_and_await unreadable software
[[ "$loaded" == no ]] || fail "an unreadable answer was followed"
echo "an unreadable answer was asked anew"

echo "PASS (files of the run: $work)"
