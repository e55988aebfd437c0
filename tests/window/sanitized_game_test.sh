#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game of the sanitizer build in a virtual X server: the logo, the menu, a demo played
# for a while, the window's close. AddressSanitizer, UndefinedBehaviorSanitizer and the leak
# checker must report nothing (the libraries' own lasting allocations are suppressed in
# cmake/sanitizer_defaults.cpp), and the game must end with status 0.
#
# Usage: tests/window/sanitized_game_test.sh SANITIZE_BUILD_DIR (build-sanitize)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-sanitized "$@"
start_x

start_game sanitized "$work/config"
xdotool key Escape
settled_picture menu >/dev/null
keys Down Down Down Down Return
sleep 3
demo1=$(snap demo-1)
sleep 2
demo2=$(snap demo-2)
same_picture "$demo1" "$demo2" && fail "the demo stands still: $demo2"
echo "demo: $demo2"
close_window
# The leak checker walks the whole heap at exit: give it time.
wait_for_end 30
report="$work/sanitized.err"
if grep -qE 'Sanitizer|runtime error' "$report"; then
  cat "$report" >&2
  fail "a sanitizer reported (status $game_status)"
fi
[[ "$game_status" == 0 ]] || fail "the game ended with status $game_status ($(cat "$report"))"
echo "PASS (files of the run: $work)"
