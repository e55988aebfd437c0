#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a window manager (openbox) on a virtual 1920 × 1080 X server: Alt+Enter and F11
# take the window to the manager's own full screen (_NET_WM_STATE_FULLSCREEN, the picture over
# the whole display, nothing of the desktop showing) and bring it back to exactly the size and
# place it had, ten times over; a start on the whole screen is the manager's full screen too, and
# its way back is a window inside the display.
#
# Usage: tests/window/window_manager_test.sh BUILD_DIR
# Needs Xvfb, openbox, xdotool, xprop and ImageMagick. Screenshots stay in a temporary folder
# whose path is printed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-window-manager "$@"
start_x
start_window_manager

# Waits up to 5 s for the window's client area to be at X Y with size W H: at "X Y W H".
wait_for_geometry() {
  for _ in $(seq 50); do
    window_geometry
    [[ "$X $Y $WIDTH $HEIGHT" == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

manager_full_screen() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# The whole display as the player sees it, the manager's frames and the desktop included.
snap_display() {
  import -window root "$work/$1.png"
  echo "$work/$1.png"
}

# Waits up to 5 s for the picture to cover the display (the manager and the game draw a moment
# after the window has its new size, and the logo fades in); sets `shot` to the last screenshot.
wait_until_covered() {
  for _ in $(seq 25); do
    shot=$(snap_display "$1")
    covers_screen "$shot" && return 0
    sleep 0.2
  done
  return 1
}

# --- From a window to the whole screen and back, ten times ------------------------------------
start_game window "$work/config"
xdotool key Escape
menu=$(settled_picture menu)
window_geometry
start="$X $Y $WIDTH $HEIGHT"
[[ "$WIDTH $HEIGHT" == "1280 800" ]] || fail "the window opened at ${WIDTH}x$HEIGHT, not 1280x800"
echo "window at $start: $(snap_display window)"

for round in $(seq 10); do
  switch=alt+Return
  ((round % 2 == 0)) && switch=F11
  xdotool key "$switch"
  wait_for_geometry "0 0 1920 1080" ||
    fail "round $round: $switch made a window of ${WIDTH}x$HEIGHT at $X,$Y, not the whole screen"
  manager_full_screen || fail "round $round: the window manager was not told of the full screen"
  wait_until_covered "full-$round" ||
    fail "round $round: the picture does not cover the display: $shot"
  xdotool key "$switch"
  wait_for_geometry "$start" ||
    fail "round $round: back from the whole screen at $X $Y $WIDTH $HEIGHT, not at $start"
  manager_full_screen && fail "round $round: the window manager still holds a full screen"
done
echo "full screen: $shot"
back=$(snap back)
same_picture "$menu" "$back" || fail "the switches changed the menu: $back"
echo "back at $start: $(snap_display back-display)"
close_window
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "the game ended with status $game_status"

# --- A start on the whole screen ---------------------------------------------------------------
game_mode=full start_game full "$work/config"
wait_for_geometry "0 0 1920 1080" ||
  fail "the start on the whole screen made a window of ${WIDTH}x$HEIGHT at $X,$Y"
manager_full_screen || fail "the start on the whole screen is not the window manager's full screen"
wait_until_covered full-start || fail "at the start the picture does not cover the display: $shot"
xdotool key F11
for _ in $(seq 50); do
  window_geometry
  [[ "$WIDTH $HEIGHT" == "1280 800" ]] && break
  sleep 0.1
done
[[ "$WIDTH $HEIGHT" == "1280 800" ]] || fail "F11 after a full start made a ${WIDTH}x$HEIGHT window"
((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1080)) ||
  fail "F11 after a full start put the window at $X,$Y, partly off the display"
manager_full_screen && fail "F11 after a full start left the window manager's full screen on"
close_window
wait_for_end 5

echo "PASS (files of the run: $work)"
