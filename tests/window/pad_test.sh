#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program played with a game pad alone, on a virtual X server: one of SDL's virtual
# joysticks (tests/window/virtual_pad_shim.cpp) plugged in after the start and mapped as a game
# controller only through SDL_GAMECONTROLLERCONFIG, with its buttons in an order of their own so
# that a raw read would press the wrong ones. The logo, the menu, the settings (a setting
# changed and stored), a game launched and played out, the pad pulled out in the middle of it
# (which pauses it) and plugged in again, the name entry spelled by pad and stored in the table,
# "KONEC".
#
# Usage: tests/window/pad_test.sh BUILD_DIR
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-pad "$@"
shim="$build/tests/libquillox_virtual_pad.so"
[[ -f "$shim" ]] || fail "no virtual pad at $shim"
start_x
config="$work/config"
settings_file="$config/Voxmarra/Quillox.ini"
pad_script="$work/pad.txt"
: >"$pad_script"

# The virtual pad's GUID with its name's checksum left out, which SDL matches to any checksum.
guid=ff000000341200007856000000007600
mapping="$guid,Quillox test pad,a:b3,b:b2,start:b1,back:b0,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,platform:Linux,"
a=3 b=2 start=1

pad() { echo "$*" >>"$pad_script"; }
# Presses and releases a button as a player would.
tap() {
  pad button "$1" 1
  sleep 0.1
  pad button "$1" 0
  sleep 0.1
}
# Pushes the D-pad one way (1 up, 2 right, 4 down, 8 left) and lets it go.
push() {
  pad hat "$1"
  sleep 0.1
  pad hat 0
  sleep 0.1
}

# A table any score enters, and the fast game, so that a game by pad ends soon in a name entry.
mkdir -p "$config/Voxmarra"
{
  echo "[Quillox]"
  for row in 1 2 3 4 5; do echo "score${row}_points=0"; done
  echo "rychlost=2"
} >"$settings_file"

start_game pad "$config" SDL_GAMECONTROLLERCONFIG="$mapping" LD_PRELOAD="$shim" \
  QUILLOX_PAD_SCRIPT="$pad_script"
grep -q gamecontrollerdb.txt "$work/pad.err" && fail "a missing gamecontrollerdb.txt, which is optional, was mentioned"
pad plug
sleep 0.3
tap $a
menu=$(settled_picture menu)
echo "menu: $menu"

# The settings: the second line (game speed) turned once with A, from fast to slow; B leaves.
push 4
tap $a
sleep 0.5
push 4
tap $a
settings=$(snap settings)
tap $b
sleep 0.3
grep -q '^rychlost=0$' "$settings_file" || fail "the settings changed by pad were not stored"

# A new game; the paddle goes left, A launches the ball (keyboard mode, as a new player's).
push 1
tap $a
sleep 1.5
pad hat 8
sleep 0.5
pad hat 0
tap $a
serve=$(snap pad-play)
# Pulled out with a direction held, the game pauses; another pad plugged in takes over after
# Start.
pad hat 2
sleep 0.2
pad unplug
sleep 0.5
unplugged=$(snap unplugged)
sleep 0.5
same_picture "$unplugged" "$(snap unplugged-later)" || fail "play went on without its pad: $unplugged"
pad plug
sleep 0.3
tap $start
over=""
for step in $(seq 120); do
  tap $a # launches each new ball
  sleep 0.3
  shot=$(snap "play-$step")
  if game_over_shown "$shot"; then
    over=$shot
    break
  fi
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended in play ($(cat "$work/pad.err"))"
done
[[ -n "$over" ]] || fail "the game did not end within a minute"
echo "game over: $over"

# The name entry: B ten times takes "ANONYM" away, and whatever a launching tap of A that came
# after the game had ended added to it; up once is A, added with A; up twice is B, added with
# right; Start's release ends the entry.
for _ in $(seq 10); do tap $b; done
push 1
tap $a
push 1
push 1
push 2
name=$(snap name-entry)
tap $start
table=$(settled_picture table)
echo "name entry: $name; table: $table"
grep -q '^score1_name=AB$' "$settings_file" || fail "the name spelled by pad is not in the table"

# Back on the menu (B leaves the table), up to "KONEC" and A.
tap $b
sleep 0.3
push 1
tap $a
wait_for_end 10
[[ "$game_status" == 0 ]] || fail "KONEC by pad ended the game with status $game_status"
echo "PASS (files of the run: $work)"
