#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in a real window on a virtual 1920 × 1080 X server with no window manager: the window
# opens at four times the picture and shows all of it, the score line included; keys reach it;
# Alt+Enter and F11 switch to the whole screen and back without reaching the game; a resized
# window keeps the picture whole and sharp; in the background the game stands still and silent;
# the window keeps the pointer during mouse play only;
# a desktop scaled to 192 dpi starts normally; the whole screen is covered even without a window
# manager; the window's close command ends it cleanly.
#
# Usage: tests/window/smoke_test.sh BUILD_DIR
# Needs Xvfb, xdotool, xrdb, xmessage, ImageMagick and python3. Screenshots stay in a temporary
# folder whose path is printed.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
begin_run quillox-window "$@"
start_x

# The score line (picture rows 0..12) holds its black letters in the middle third only.
score_line_shown() {
  local picture=$1
  (($(black_pixels "$picture" 100x13+110+0) > 40 && $(black_pixels "$picture" 100x13+0+0) == 0))
}

# --- A normal run on a 1920 × 1080 desktop ----------------------------------------------------
start_game normal "$work/normal-config" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"
window_geometry
[[ "$WIDTH" == 1280 && "$HEIGHT" == 800 ]] || fail "client area is ${WIDTH}x$HEIGHT, not 1280x800"
sleep 1.5
shot=$(snap window)
is_black "$shot" && fail "the window is all black: $shot"
echo "logo: $shot"

# Keys reach the game: Esc ends the logo, and on the menu Down moves the highlight.
xdotool key Escape
menu=$(settled_picture settling)
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on Esc ($(cat "$work/normal.err"))"
echo "menu: $menu"
xdotool key Down
sleep 0.5
moved=$(snap after-down)
same_picture "$menu" "$moved" && fail "Down changed nothing"
xdotool key Up
sleep 0.5

# Alt+Enter and F11 each switch to the whole screen and back, and the game never hears them:
# Alt+Enter on the menu's first line would start a game.
for switch in alt+Return F11; do
  xdotool key "$switch"
  sleep 1
  window_geometry
  [[ "$WIDTH" == 1920 && "$HEIGHT" == 1080 && "$X" == 0 && "$Y" == 0 ]] ||
    fail "after $switch the window is ${WIDTH}x$HEIGHT at $X,$Y, not the whole screen"
  full=$(snap "full-${switch/+/-}")
  covers_screen "$full" || fail "after $switch the picture does not fill the screen: $full"
  xdotool key "$switch"
  sleep 1
  window_geometry
  [[ "$WIDTH" == 1280 && "$HEIGHT" == 800 ]] ||
    fail "after $switch again the window is ${WIDTH}x$HEIGHT, not 1280x800"
  back=$(snap "back-${switch/+/-}")
  same_picture "$menu" "$back" || fail "$switch changed the menu: $back"
done
echo "full screen: $full"

# A new game shows the score line.
xdotool key Return
sleep 1.5
play=$(snap play)
score_line_shown "$(picture_of "$play")" || fail "the score line is not in the window: $play"
echo "play: $play"
xdotool key Escape
settled_picture back-on-menu >/dev/null

# A resized window shows the whole picture at the largest whole factor that fits, centred.
xdotool windowsize "$window" 1000 700
sleep 1
resized=$(snap resized)
[[ $(convert "$resized" -format '%wx%h' info:) == 1000x700 ]] || fail "the resize did not take"
(($(black_pixels "$resized" 20x700+0+0) == 20 * 700)) || fail "no black left of the picture"
(($(black_pixels "$resized" 1000x50+0+0) == 1000 * 50)) || fail "no black above the picture"
convert "$resized" -crop 960x600+20+50 +repage "$work/resized-inner.png"
same_picture "$(picture_of "$work/resized-inner.png")" "$(picture_of "$menu")" ||
  fail "the resized window shows another picture: $resized"
echo "resized: $resized"
xdotool windowsize "$window" 1280 800
sleep 1

# Another program's window takes the keyboard; $other_pid is its program.
another_window_in_front() {
  xmessage -geometry +0+0 -title another-program "another program" &
  other_pid=$!
  other=$(timeout 10 xdotool search --sync --name another-program | head -n 1) ||
    fail "no other window"
  xdotool windowfocus --sync "$other"
  sleep 0.5
}

# In the background (another program's window has the keyboard) the demo stands still, the
# caption says so and nothing sounds; back in front it goes on.
keys Down Down Down Down Return
sleep 2
[[ -n "$(tr -d '\0' <"$work/sound.raw" | head -c 1)" ]] || fail "nothing sounded before the background"
another_window_in_front
[[ "$(xdotool getwindowname "$window")" == "Quillox [Pauza]" ]] ||
  fail "the caption in the background is \"$(xdotool getwindowname "$window")\""
still1=$(snap background-1)
sound_from=$(stat -c %s "$work/sound.raw")
sleep 2
still2=$(snap background-2)
sound_to=$(stat -c %s "$work/sound.raw")
same_picture "$still1" "$still2" || fail "the demo moved in the background: $still2"
# With nothing left to play the mixer may rest and write nothing; what it writes must be silence.
[[ -z "$(tail -c +$((sound_from + 1)) "$work/sound.raw" | head -c $((sound_to - sound_from)) |
  tr -d '\0' | head -c 1)" ]] || fail "something sounded in the background"
kill "$other_pid"
xdotool windowfocus --sync "$window"
sleep 1
[[ "$(xdotool getwindowname "$window")" == "Quillox" ]] || fail "the pause stayed in the caption"
again=$(snap foreground)
same_picture "$still2" "$again" && fail "the demo did not go on in front: $again"
sound_back=$(stat -c %s "$work/sound.raw")
sleep 1
[[ -n "$(tail -c +$((sound_back + 1)) "$work/sound.raw" | tr -d '\0' | head -c 1)" ]] ||
  fail "the music did not come back"
echo "background: $still2"

close_window
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "closing the window ended the game with status $game_status"

# --- Mouse play keeps the pointer in the window ---------------------------------------------------
# Whether the pointer, sent to the desktop's corner, gets there.
pointer_free() {
  xdotool mousemove 10 10
  sleep 0.3
  [[ "$(xdotool getmouselocation --shell | grep -E '^[XY]=' | tr '\n' ' ')" == "X=10 Y=10 " ]]
}
mkdir -p "$work/mouse-config/Voxmarra"
printf '[Quillox]\novladani=1\n' >"$work/mouse-config/Voxmarra/Quillox.ini"
start_game mouse "$work/mouse-config"
xdotool key Escape
settled_picture mouse-menu >/dev/null
pointer_free || fail "the menu keeps the pointer"
xdotool key Return
sleep 1.5
pointer_free && fail "the pointer leaves the window in mouse play"
xdotool key p
sleep 0.5
pointer_free || fail "the pause keeps the pointer"
xdotool key p
sleep 0.5
pointer_free && fail "the pointer leaves the window when play goes on"
xdotool key Escape
sleep 1.5
pointer_free || fail "back on the menu the window keeps the pointer"
close_window
wait_for_end 5

# --- The desktop's language, and --language over it -----------------------------------------------
# The caption in the background says the game stands still in the player's language.
background_caption() {
  another_window_in_front
  caption=$(xdotool getwindowname "$window")
  kill "$other_pid"
  wait "$other_pid" 2>/dev/null || true
}
for case in "de_DE.UTF-8||Quillox [Pause]" "de_DE.UTF-8|en|Quillox [Paused]"; do
  IFS='|' read -r lang option expected <<<"$case"
  game_options=()
  [[ -n "$option" ]] && game_options=(--language "$option")
  start_game "language-$option" "$work/language-config" LANG="$lang"
  sleep 1
  background_caption
  [[ "$caption" == "$expected" ]] ||
    fail "LANG=$lang ${game_options[*]}: the caption in the background is \"$caption\""
  echo "LANG=$lang ${game_options[*]}: $caption"
  xdotool windowfocus --sync "$window"
  close_window
  wait_for_end 5
done
game_options=()

# --- The whole screen without a window manager, on a desktop scaled to 192 dpi -----------------
echo 'Xft.dpi: 192' | xrdb -merge
game_mode=full start_game dpi192 "$work/dpi-config"
sleep 1.5
window_geometry
[[ "$WIDTH" == 1920 && "$HEIGHT" == 1080 && "$X" == 0 && "$Y" == 0 ]] ||
  fail "the full screen is a window of ${WIDTH}x$HEIGHT at $X,$Y"
logo=$(snap full-logo)
covers_screen "$logo" || fail "the picture does not fill the screen: $logo"
echo "full screen at 192 dpi: $logo"
close_window
wait_for_end 5
[[ "$game_status" == 0 ]] || fail "at 192 dpi the game ended with status $game_status"

echo "PASS (files of the run: $work)"
