#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The 4:3 look and the picture's mode from the settings, in a real window on a virtual 1920 × 1080
# X server with no window manager: --aspect 4:3 opens a 1280 × 1000 window that shows the
# simulator's menu with every game pixel a 4 × 5 block of one colour; the settings' "POMĚR STRAN"
# line resizes the window at once and "OBRAZ" takes it to the whole screen, the 4:3 picture
# centred there; both are stored. The stored mode starts the next run, -nofullscreen winning;
# Alt+Enter changes only the run, never the stored mode.
#
# Usage: tests/window/picture_look_test.sh BUILD_DIR   (BUILD_DIR holds quillox and quillox-sim)
# Needs Xvfb, xdotool and ImageMagick. Screenshots stay in a temporary folder whose path is
# printed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-picture-look "$@"
sim="$build/quillox-sim"
[[ -x "$sim" ]] || fail "no simulator at $sim"
start_x

config="$work/config"
ini="$config/Voxmarra/Quillox.ini"

# The simulator's menu, each game pixel made a 4 × 5 block: what the 4:3 window must show.
XDG_CONFIG_HOME="$work/sim-config" "$sim" >/dev/null <<SIM
arg -nofullscreen
start
up SPACE
frame 16 20
shot $work/menu.bmp
SIM
convert "$work/menu.bmp" -scale '1280x1000!' "$work/menu-4x5.png"

# Waits up to 5 s for the window to be W H (and at X Y when given): wait_for_size "W H [X Y]".
wait_for_size() {
  for _ in $(seq 50); do
    window_geometry
    [[ "$WIDTH $HEIGHT" == "$1" || "$WIDTH $HEIGHT $X $Y" == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Whether the settings file holds the line KEY=VALUE.
stored() { grep -x "$1" "$ini" >/dev/null; }

# --- --aspect 4:3: the window's size and its sharp picture ---------------------------------------
game_options=(--aspect 4:3)
start_game tall "$config"
window_geometry
[[ "$WIDTH $HEIGHT" == "1280 1000" ]] || fail "--aspect 4:3 opened a ${WIDTH}x$HEIGHT window"
xdotool key Escape
menu=$(settled_picture tall-menu)
same_picture "$menu" "$work/menu-4x5.png" ||
  fail "the 4:3 window is not the simulator's menu in 4 × 5 blocks: $menu"
echo "4:3 window, 1280 x 1000: $menu"

# The settings' second page: "POMĚR STRAN" (its fourth line) back to square pixels resizes the
# window at once, and to 4:3 again; "OBRAZ" (the third) takes the whole screen.
keys Down Return Down Down Down Down Return Down Down Down Return
wait_for_size "1280 800" || fail "POMĚR STRAN 16:10 left the window at ${WIDTH}x$HEIGHT"
keys Return
wait_for_size "1280 1000" || fail "POMĚR STRAN 4:3 left the window at ${WIDTH}x$HEIGHT"
keys Up Return
wait_for_size "1920 1080 0 0" || fail "OBRAZ made a ${WIDTH}x$HEIGHT window at $X,$Y"
sleep 1
full=$(snap tall-full)
covered=$(convert "$full" -crop 1280x1000+320+40 +repage "$work/tall-full-picture.png" &&
  echo "$work/tall-full-picture.png")
(($(black_pixels "$full" 320x1080+0+0) == 320 * 1080)) || fail "no black left of the picture: $full"
(($(black_pixels "$full" 1920x40+0+0) == 1920 * 40)) || fail "no black above the picture: $full"
convert "$covered" -sample '320x200!' -scale '1280x1000!' "$work/tall-full-blocks.png"
same_picture "$covered" "$work/tall-full-blocks.png" ||
  fail "the full screen's 4:3 picture is not made of 4 × 5 blocks: $full"
echo "4:3 on the whole screen: $full"
keys Escape Escape
sleep 0.5
close_window
wait_for_end 5
stored obraz=1 && stored pomer=1 || fail "the lines were not stored: $(cat "$ini")"

# --- The stored mode at the next start; Alt+Enter is this run's only ----------------------------
game_options=()
game_mode=full start_game stored-full "$config"
wait_for_size "1920 1080 0 0" || fail "stored obraz=1 started a ${WIDTH}x$HEIGHT window at $X,$Y"
xdotool key alt+Return
wait_for_size "1280 1000" || fail "Alt+Enter from the stored full screen made a ${WIDTH}x$HEIGHT window"
xdotool key Escape
settled_picture stored-menu >/dev/null
keys Down Return Escape
sleep 0.5
close_window
wait_for_end 5
stored obraz=1 || fail "Alt+Enter was stored: $(cat "$ini")"

start_game nofullscreen-wins "$config"
window_geometry
[[ "$WIDTH $HEIGHT" == "1280 1000" ]] || fail "-nofullscreen over obraz=1 opened a ${WIDTH}x$HEIGHT window"
close_window
wait_for_end 5

sed -i 's/^obraz=1$/obraz=0/; s/^pomer=1$/pomer=0/' "$ini"
game_mode=full start_game stored-window "$config"
sleep 1
window_geometry
[[ "$WIDTH $HEIGHT" == "1280 800" ]] || fail "stored obraz=0 started a ${WIDTH}x$HEIGHT window"
close_window
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "the game ended with status $game_status"

echo "PASS (files of the run: $work)"
