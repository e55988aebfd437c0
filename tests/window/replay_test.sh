#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played in the real window is kept as a replay and watched again from the table: it ends
# with the same bricks and score on screen as the game did, and the table, the settings file and
# the replay are as they were. The simulator watches the same file to the score in the table;
# `quillox --replay` plays it from the command line, and a damaged copy is refused with one line.
#
# Usage: tests/window/replay_test.sh BUILD_DIR
# Needs Xvfb, xdotool and ImageMagick. Screenshots stay in a temporary folder whose path is
# printed on a failure.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-replay "$@"
start_x
config="$work/config"
settings_file="$config/Voxmarra/Quillox.ini"
replay="$work/data/Quillox/replays/replay-000001.txt"

# What a game's end shows of play: the field inside the walls with the paddle, where the label
# "REPLAY" and the name prompt stand blacked out, and the score line.
play_of() {
  local picture
  picture=$(picture_of "$1")
  convert "$picture" -fill black -draw 'rectangle 120,28 200,44' -draw 'rectangle 20,86 300,120' \
    -crop 280x170+20+18 +repage "${picture%.png}-bricks.png"
  convert "$picture" -crop 320x12+0+0 +repage "${picture%.png}-score.png"
  echo "${picture%.png}"
}

# Snaps until the "KONEC HRY" box shows, for up to a minute: prints the screenshot's path.
await_game_over() {
  local name=$1
  for step in $(seq 120); do
    sleep 0.5
    shot=$(snap "$name-$step")
    if game_over_shown "$shot"; then
      echo "$shot"
      return 0
    fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended ($(cat "$work/$name.err"))"
  done
  fail "no game over within a minute ($name)"
}

# --- A game played, to a name in the table ----------------------------------------------------
start_game played "$config"
keys t o v r i s k u space
settled_picture logo-to-menu >/dev/null
# No spare ball and 1000 points to start with, from the hidden settings behind the last help page.
keys Down Down Down Return
sleep 0.6
keys Right Right Right Right Right Right Right Right x
sleep 0.6
keys Left Left Down Right Right Escape
sleep 0.6
keys Return
sleep 1.2
xdotool keydown space
sleep 0.2
xdotool keyup space
xdotool keydown Right
sleep 0.7
xdotool keyup Right
await_game_over played >/dev/null
# The paddle glides home after the last ball: the picture settles once it is there.
played=$(play_of "$(settled_picture played-end)")
keys BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace r p l
keys Return
settled_picture table >/dev/null
[[ -f "$replay" ]] || fail "no replay was kept: $(ls -R "$work/data" 2>&1)"
grep -qx 'name RPL' "$replay" || fail "the replay does not name its player"
score=$(sed -n 's/^end [0-9]* \([0-9]*\) .*/\1/p' "$replay")
grep -qx "score5_points=$score\|score[1-5]_points=$score" "$settings_file" ||
  grep -q "=$score\$" "$settings_file" || fail "the replay's score $score is not in the table"
settings_before=$(cat "$settings_file")
replay_before=$(cat "$replay")

# --- Watched again from the table --------------------------------------------------------------
keys Up Return
sleep 1
watching=$(snap watching)
await_game_over watched >/dev/null
watched=$(play_of "$(settled_picture watched-end)")
same_picture "$played-bricks.png" "$watched-bricks.png" ||
  fail "the replay ended with other bricks: $played-bricks.png $watched-bricks.png"
same_picture "$played-score.png" "$watched-score.png" ||
  fail "the replay ended with another score: $played-score.png $watched-score.png"
keys Escape
settled_picture back-at-the-table >/dev/null
close_window
wait_for_end 10
[[ "$(cat "$settings_file")" == "$settings_before" ]] || fail "watching changed the settings file"
[[ "$(cat "$replay")" == "$replay_before" ]] || fail "watching changed the replay"
[[ $(ls "$work/data/Quillox/replays" | wc -l) == 1 ]] || fail "watching kept a replay of its own"
grep -q "out of step" "$work/played.err" && fail "the replay went out of step: $(cat "$work/played.err")"

# --- The simulator watches the same file ------------------------------------------------------
printf 'start\nreplay %s\ndump game\n' "$replay" >"$work/watch.sim"
"$build/quillox-sim" "$work/watch.sim" >"$work/watch.json" 2>"$work/watch.err" ||
  fail "the simulator could not watch the replay: $(cat "$work/watch.err")"
grep -q "\"Score\":$score," "$work/watch.json" || fail "the simulator's replay ended elsewhere: $(cat "$work/watch.json")"
grep -q "out of step" "$work/watch.err" && fail "the simulator's replay went out of step"

# --- From the command line, and a damaged copy ----------------------------------------------
game_options=(--replay "$replay")
start_game command-line "$config"
await_game_over command-line >/dev/null
shown=$(play_of "$(settled_picture command-line-end)")
same_picture "$played-bricks.png" "$shown-bricks.png" || fail "--replay ended with other bricks"
close_window
wait_for_end 10
sed 's/^random /random 1/' "$replay" >"$work/damaged.txt"
game_options=(--replay "$work/damaged.txt")
start_game damaged "$config"
sleep 1
close_window
wait_for_end 10
[[ $(grep -c "replay" "$work/damaged.err") == 1 ]] || fail "not one line for the damaged replay: $(cat "$work/damaged.err")"
grep -qF "$work/damaged.txt cannot be played: it is damaged or cut short" "$work/damaged.err" ||
  fail "the damaged replay was not refused clearly: $(cat "$work/damaged.err")"
echo "Replay test passed."
