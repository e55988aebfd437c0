#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The measuring tools of scripts/perf run, once each and briefly, on a virtual X server: the time
# to the game's first picture (and that nothing blank is drawn before it), the floor program, and
# a key's time to the paddle in play.
#
# Usage: tests/window/perf_tools_test.sh BUILD_DIR
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-perf-tools "$@"
start_x
tools="$build/bench/window"

first=$(XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" SDL_AUDIODRIVER=dummy \
  "$tools/quillox_first_picture" --blank-drawings "$game" -nofullscreen \
  2>"$work/first-picture.err") || fail "no first picture ($(cat "$work/first-picture.err"))"
read -r ms blank <<<"$first"
[[ "$ms" =~ ^[0-9]+\.[0-9]$ ]] || fail "the first picture's time reads '$first'"
echo "first picture after $ms ms"
# The window appears with the logo: no black picture is drawn before it.
[[ "$blank" == 0 ]] || fail "$blank blank drawings came before the first picture"

XDG_CACHE_HOME="$work/cache" "$tools/quillox_present_floor" rows 2>"$work/floor.err" &
floor_pid=$!
floor_window=$(timeout 10 xdotool search --sync --name '^Quillox floor$' | head -n 1) ||
  fail "the floor program showed no window ($(cat "$work/floor.err"))"
sleep 0.5
is_black "$(import -window "$floor_window" "$work/floor.png" && echo "$work/floor.png")" &&
  fail "the floor program's window is black"
kill "$floor_pid"
wait "$floor_pid" || fail "the floor program ended with status $? on SIGTERM"

start_game keys "$work/config"
keys space
sleep 4
keys Return
sleep 3
latency=$("$tools/quillox_key_latency" "$window" 3) || fail "key latency: $latency"
[[ "$latency" == median* ]] || fail "the key latency reads '$latency'"
echo "key to screen: $latency"
close_window
wait_for_end 5

echo "PASS (files of the run: $work)"
