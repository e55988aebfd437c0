# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window tests: a virtual X server, the game in it, screenshots and waits.
# Source it after setting `here` (this folder), then call begin_run.

# begin_run NAME BUILD_DIR: sets `build` (the build folder), `game` (the program) and `work` (a
# fresh folder for the run's files, whose name starts with NAME).
begin_run() {
  if [[ $# -ne 2 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
  fi
  build="$(cd "$2" && pwd)"
  game="$build/quillox"
  [[ -x "$game" ]] || { echo "no game at $game" >&2; exit 2; }
  work="$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")"
  # A copy of its own, as an install without shipped level packs: the build's packs beside the
  # program would put the list of packs before every new game.
  mkdir "$work/bin"
  cp "$game" "$work/bin/quillox"
  game="$work/bin/quillox"
}

xvfb_pid=""
game_pid=""
window_manager_pid=""
cleanup() {
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid" 2>/dev/null; fi
  if [[ -n "$window_manager_pid" ]]; then kill "$window_manager_pid" 2>/dev/null || true; fi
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

# Starts Xvfb on a display number no other server holds, a 1920 × 1080 desktop unless
# `screen_size` says otherwise.
start_x() {
  local number=90
  while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do number=$((number + 1)); done
  export DISPLAY=":$number"
  # -noreset: a resource merged with xrdb must outlive xrdb, the server's only client then.
  Xvfb "$DISPLAY" -screen 0 "${screen_size:-1920x1080}x24" -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "Xvfb did not start on $DISPLAY"
}

# Starts openbox on the display, as a player's desktop has a window manager, and waits until it
# has taken the screen over.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  window_manager_pid=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "openbox did not start ($(cat "$work/openbox.log"))"
}

# Starts the game in a window (on the whole screen when `game_mode` is "full"), with the options
# of the array `game_options` if set: start_game NAME CONFIG_DIR [VAR=VALUE...]. Sets `window`.
# The game speaks Czech, whatever the machine's language, unless VAR=VALUE sets one, and finds
# the player's level packs in $work/data/Quillox/levels.
start_game() {
  local name=$1 config=$2 arguments=(-nofullscreen)
  shift 2
  [[ "${game_mode:-window}" == full ]] && arguments=()
  env XDG_CONFIG_HOME="$config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
    SDL_AUDIODRIVER=dummy \
    QUILLOX_NO_MESSAGE_BOX=1 LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "$@" \
    "$game" ${game_options[@]+"${game_options[@]}"} "${arguments[@]}" >"$work/$name.out" 2>"$work/$name.err" &
  game_pid=$!
  # Visible: the game maps its window with the first picture.
  window=$(timeout 10 xdotool search --sync --onlyvisible --name Quillox | head -n 1) ||
    fail "no window captioned Quillox appeared ($(cat "$work/$name.err"))"
  xdotool windowfocus --sync "$window"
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

# A screenshot of the window's client area: snap NAME prints the file's path.
snap() {
  import -window "$window" "$work/$1.png"
  echo "$work/$1.png"
}

# The window's place and size: sets X, Y, WIDTH and HEIGHT.
window_geometry() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# The game's 320 × 200 picture out of a screenshot of a window that shows it at a whole factor
# with no border around it: one pixel of each enlarged square.
picture_of() { convert "$1" -sample 320x200 "${1%.png}-picture.png" && echo "${1%.png}-picture.png"; }

# Pure black pixels in an area of an image: black_pixels FILE WxH+X+Y.
black_pixels() {
  convert "$1" -crop "$2" +repage -fill white +opaque black -format '%[fx:round((1-mean)*w*h)]' info:
}

# Whether the "KONEC HRY" box (light blue, screen rows 62..74) is in a screenshot of the window,
# whatever its scale.
game_over_shown() {
  [[ $(convert "$1" -sample 320x200 -crop 320x13+0+62 +repage -fill black \
    +opaque 'rgb(152,152,224)' -format '%[fx:maxima]' info:) != 0 ]]
}

# Whether a 1920 × 1080 screenshot is the whole picture centred at five times its size with
# black all around it, on every side: nothing of the desktop shows.
covers_screen() {
  local shot=$1
  [[ $(convert "$shot" -format '%wx%h' info:) == 1920x1080 ]] || return 1
  (($(black_pixels "$shot" 160x1080+0+0) == 160 * 1080)) || return 1
  (($(black_pixels "$shot" 160x1080+1760+0) == 160 * 1080)) || return 1
  (($(black_pixels "$shot" 1920x40+0+0) == 1920 * 40)) || return 1
  (($(black_pixels "$shot" 1920x40+0+1040) == 1920 * 40)) || return 1
  ! is_black "$(convert "$shot" -crop 1600x1000+160+40 +repage "${shot%.png}-inner.png" &&
    echo "${shot%.png}-inner.png")"
}

is_black() { [[ $(convert "$1" -format '%[fx:maxima]' info:) == 0 ]]; }
same_picture() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }

# Waits until the window shows one picture, not black, for 3 s running (longer than any single
# still of a fade in the window); prints the screenshot's path.
settled_picture() {
  local name=$1 previous="" current same=0
  for step in $(seq 60); do
    sleep 0.5
    current="$work/$name-$step.png"
    import -window "$window" "$current"
    if [[ -n "$previous" ]] && same_picture "$previous" "$current" && ! is_black "$current"; then
      same=$((same + 1))
    else
      same=0
    fi
    if ((same == 6)); then
      echo "$current"
      return 0
    fi
    previous="$current"
  done
  fail "the picture never settled ($name)"
}

# Presses keys one by one, a little apart, as a player would.
keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.08
  done
}

# The window's close button.
close_window() { python3 "$here/send_window_close.py" "$window"; }
