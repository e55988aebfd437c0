#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in a real window on a virtual X server: the window opens at its fixed size and shows a
# picture, keys reach it, the window's close command ends it cleanly, and a desktop scaled to
# 120 dpi stops it at start-up with its error message.
#
# Usage: tests/window/smoke_test.sh BUILD_DIR
# Needs Xvfb, xdotool, xrdb, ImageMagick and python3. Screenshots stay in a temporary folder whose
# path is printed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-window "$@"
start_x

# --- A normal run -----------------------------------------------------------------------------
start_game normal "$work/normal-config"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" == 312 && "$HEIGHT" == 173 ]] || fail "client area is ${WIDTH}x$HEIGHT, not 312x173"

sleep 1.5
shot=$(snap window)
is_black "$shot" && fail "the window is all black: $shot"
echo "screenshot: $shot"

# Keys reach the game: Esc ends the logo, and on the menu Down moves the highlight.
xdotool key Escape
settled=$(settled_picture settling)
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Esc ($(cat "$work/normal.err"))"
echo "screenshot: $settled"
xdotool key Down
sleep 0.5
moved=$(snap after-down)
echo "screenshot: $moved"
same_picture "$settled" "$moved" && fail "Down changed nothing"

close_window
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "closing the window ended the game with status $game_status"

# --- A desktop scaled to 120 dpi --------------------------------------------------------------
echo 'Xft.dpi: 120' | xrdb -merge
XDG_CONFIG_HOME="$work/dpi-config" QUILLOX_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy \
  "$game" -nofullscreen >"$work/dpi120.out" 2>"$work/dpi120.err" &
game_pid=$!
wait_for_end 10
[[ "$game_status" == 1 ]] || fail "at 120 dpi the game ended with status $game_status, not 1"
expected="Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 120 dpi."
grep -Fxq "$expected" "$work/dpi120.err" ||
  fail "at 120 dpi standard error lacks the message; it holds: $(cat "$work/dpi120.err")"

echo "PASS (files of the run: $work)"
