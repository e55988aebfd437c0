#!/usr/bin/env bash
# The game in a real window on a virtual X server: the window opens at its fixed size and shows a
# picture, keys reach it, the window's close command ends it cleanly, and a desktop scaled to
# 120 dpi stops it at start-up with its error message.
#
# Usage: tests/window/smoke_test.sh BUILD_DIR
# Needs Xvfb, xdotool, xrdb, ImageMagick and python3. Screenshots stay in a temporary folder whose
# path is printed.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
game="$(cd "$1" && pwd)/quillox"
here="$(cd "$(dirname "$0")" && pwd)"
[[ -x "$game" ]] || { echo "no game at $game" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/quillox-window.XXXXXX")"
xvfb_pid=""
game_pid=""
cleanup() {
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid" 2>/dev/null; fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "files of the run: $work" >&2
  exit 1
}

# A display number no other server holds.
display_number=90
while [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]]; do
  display_number=$((display_number + 1))
done
export DISPLAY=":$display_number"
# -noreset: a resource merged with xrdb must outlive xrdb, the server's only client at the time.
Xvfb "$DISPLAY" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"

# Starts the game in a window with a fresh settings folder and a silent sound device.
start_game() {
  local name=$1
  XDG_CONFIG_HOME="$work/$name-config" SDL_AUDIODRIVER=dummy QUILLOX_NO_MESSAGE_BOX=1 \
    "$game" -nofullscreen >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
}

# Waits up to `seconds` for the game to end on its own; sets game_status to its exit status.
wait_for_end() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then fail "the game did not end within $seconds s"; fi
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=""
}

# --- A normal run -----------------------------------------------------------------------------
start_game normal
window=$(timeout 10 xdotool search --sync --name Quillox | head -n 1) ||
  fail "no window captioned Quillox appeared ($(cat "$work/normal.err"))"
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" == 312 && "$HEIGHT" == 173 ]] || fail "client area is ${WIDTH}x$HEIGHT, not 312x173"

sleep 1.5
shot="$work/window.png"
import -window "$window" "$shot"
brightest=$(convert "$shot" -format '%[fx:maxima]' info:)
awk -v b="$brightest" 'BEGIN { exit !(b > 0) }' || fail "the window is all black: $shot"
echo "screenshot: $shot"

# Keys reach the game: Esc ends the logo, and on the menu Down moves the highlight. In a window
# the logo's fades are plain waits of up to 2.2 s, each showing one still picture; the menu is
# the first picture that is not black and stays the same for longer than that.
xdotool windowfocus --sync "$window"
xdotool key Escape
settled=""
previous=""
same=0
for step in $(seq 40); do
  sleep 0.5
  current="$work/settling-$step.png"
  import -window "$window" "$current"
  if [[ -n "$previous" && $(compare -metric AE "$previous" "$current" null: 2>&1) == 0 &&
    $(convert "$current" -format '%[fx:maxima]' info:) != 0 ]]; then
    same=$((same + 1))
  else
    same=0
  fi
  if ((same == 6)); then
    settled="$current"
    break
  fi
  previous="$current"
done
[[ -n "$settled" ]] || fail "the picture never settled after Esc"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Esc ($(cat "$work/normal.err"))"
echo "screenshot: $settled"
xdotool key Down
sleep 0.5
moved="$work/after-down.png"
import -window "$window" "$moved"
echo "screenshot: $moved"
[[ $(compare -metric AE "$settled" "$moved" null: 2>&1) != 0 ]] || fail "Down changed nothing"

python3 "$here/send_window_close.py" "$window"
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "closing the window ended the game with status $game_status"

# --- A desktop scaled to 120 dpi --------------------------------------------------------------
echo 'Xft.dpi: 120' | xrdb -merge
start_game dpi120
wait_for_end 10
[[ "$game_status" == 1 ]] || fail "at 120 dpi the game ended with status $game_status, not 1"
expected="Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno 120 dpi."
grep -Fxq "$expected" "$work/dpi120.err" ||
  fail "at 120 dpi standard error lacks the message; it holds: $(cat "$work/dpi120.err")"

echo "PASS (files of the run: $work)"
