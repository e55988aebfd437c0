#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the window ends the game within a second even when the sound device has stopped
# answering (SDL's disk driver told to wait a day between two writes).
#
# Usage: tests/window/stalled_sound_test.sh BUILD_DIR
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-stalled-sound "$@"
start_x

start_game stalled "$work/config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" \
  SDL_DISKAUDIODELAY=86400000
sleep 1
close_window
wait_for_end 3
[[ "$game_status" == 0 ]] || fail "the game ended with status $game_status"
echo "PASS (files of the run: $work)"
