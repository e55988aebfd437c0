#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys of the player's own in the real window on a virtual X server: the paddle's left goes to A
# on the keys' screen (taken by where the key sits, as SDL's scancode), is stored when the
# settings are left, and in play A moves the paddle while the left arrow no longer does.
#
# Usage: tests/window/own_keys_test.sh BUILD_DIR
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-own-keys "$@"
start_x
config="$work/config"
settings_file="$config/Voxmarra/Quillox.ini"

# The paddle's rows of the picture (the ball riding on it included).
paddle_rows() {
  convert "$(picture_of "$1")" -crop 320x14+0+170 +repage "${1%.png}-paddle.png"
  echo "${1%.png}-paddle.png"
}

# Holds a key as a player would in play: the paddle reads it as held, frame by frame.
hold_key() {
  xdotool keydown "$1"
  sleep 0.4
  xdotool keyup "$1"
  sleep 0.3
}

start_game keys "$config"
keys space
settled_picture menu >/dev/null
# The settings, their second page, the keys' screen; Enter on "VLEVO", then A.
keys Down Return Up Return Up Return Return a
bound=$(snap keys-screen)
echo "keys' screen: $bound"
keys Escape Escape Escape
sleep 0.5
grep -q '^klavesa_vlevo=4$' "$settings_file" ||
  fail "the left key is not stored as A's place ($(cat "$settings_file"))"

keys Up Return
sleep 2
before=$(paddle_rows "$(snap serve)")
hold_key Left
after_arrow=$(paddle_rows "$(snap after-arrow)")
same_picture "$before" "$after_arrow" || fail "the left arrow still moves the paddle: $after_arrow"
hold_key a
after_a=$(paddle_rows "$(snap after-a)")
same_picture "$before" "$after_a" && fail "A did not move the paddle: $after_a"
# Moved to the left: the paddle's leftmost column lies further left than before.
# Between the walls (X 20..297) all is near black but the paddle and the ball.
leftmost() {
  convert "$1" -crop 278x14+20+0 +repage -colorspace gray -threshold 20% -trim -format '%X' info: |
    tr -d +
}
(($(leftmost "$after_a") < $(leftmost "$before"))) ||
  fail "A moved the paddle, but not to the left: $after_a"

close_window
wait_for_end 5
echo "PASS (files of the run: $work)"
