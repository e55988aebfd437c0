#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A new player's first sessions, in the real window on a virtual X server: the secret word on
# the logo, the hidden settings from the last help page (no spare balls, 1000 points to start
# with, level 30), a game played out to a name entry, the name in the table, a setting changed,
# "KONEC"; then a second start that must find the table and the setting kept; then a run with no
# sound device at all.
#
# Usage: tests/window/e2e_test.sh BUILD_DIR
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-e2e "$@"
start_x
config="$work/config"
settings_file="$config/Voxmarra/Quillox.ini"

# --- First session ----------------------------------------------------------------------------
start_game first "$config"
keys t o v r i s k u space
menu=$(settled_picture logo-to-menu)
echo "menu: $menu"
[[ -f "$settings_file" ]] && fail "something was saved before any save point"

keys Down Down Down Return
sleep 0.6
keys Right Right Right Right Right Right Right Right
help9=$(snap help-page-9)
keys x
sleep 0.6
# No spare ball, 1000 points to start with, level 30.
keys Left Left Down Right Right Down
for _ in $(seq 29); do keys Right; done
hidden=$(snap hidden-settings)
echo "hidden settings: $hidden"
keys Escape
sleep 0.6

keys Return
sleep 1.2
serve=$(snap serve)
# Play keys are read as held in a frame, so they are held as long as a player's would be.
xdotool keydown space
sleep 0.2
xdotool keyup space
xdotool keydown Left
sleep 1
xdotool keyup Left
over=""
for step in $(seq 120); do
  sleep 0.5
  shot=$(snap "play-$step")
  if game_over_shown "$shot"; then
    over=$shot
    break
  fi
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended in play ($(cat "$work/first.err"))"
done
[[ -n "$over" ]] || fail "the game did not end within a minute"
echo "game over: $over"

keys BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace e 2 e
name=$(snap name-entry)
keys Return
table=$(settled_picture table)
echo "table: $table"
grep -q '^score[1-5]_name=E2E$' "$settings_file" || fail "the name is not in the stored table"

keys Escape Down Return Down Return
sleep 0.5
settings=$(snap settings)
echo "settings: $settings"
keys Escape
grep -q '^rychlost=2$' "$settings_file" || fail "leaving the settings did not store the speed"
stored=$(cat "$settings_file")

keys Up Up Return
wait_for_end 10
[[ "$game_status" == 0 ]] || fail "KONEC ended the game with status $game_status"
[[ "$(cat "$settings_file")" == "$stored" ]] || fail "quitting changed the settings file"

# --- Second session: the same table and settings ----------------------------------------------
start_game second "$config"
keys space
settled_picture second-menu >/dev/null
keys Down Down Return
table_again=$(settled_picture table-again)
same_picture "$table" "$table_again" || fail "the table differs after a restart: $table_again"
keys Escape Up Return Down
sleep 0.5
settings_again=$(snap settings-again)
same_picture "$settings" "$settings_again" ||
  fail "the settings differ after a restart: $settings_again"
close_window
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "closing the window ended the game with status $game_status"

# --- No sound device --------------------------------------------------------------------------
start_game silent "$work/silent-config" SDL_AUDIODRIVER=no-such-driver
keys space
settled_picture silent-menu >/dev/null
keys Return
sleep 1.5
silent_play=$(snap silent-play)
is_black "$silent_play" && fail "nothing shows without a sound device"
keys Escape
sleep 0.6
close_window
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "without sound the game ended with status $game_status"

echo "screens: $help9 $serve $name $silent_play"
echo "PASS (files of the run: $work)"
