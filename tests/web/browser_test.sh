#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build in a real browser: builds it (scripts/web), serves it on 127.0.0.1 with
# scripts/web --serve, and drives Debian's chromium through puppeteer-core (browser_test.mjs).
# The menu must equal the simulator's shot of the same state, in the canvas and, enlarged, on
# the page. The browser's screenshots stay in the run's folder, named at the end.
#   tests/web/browser_test.sh BUILD_DIR   (BUILD_DIR holds quillox-sim)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
sim="$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)/quillox-sim"
[[ -x "$sim" ]] || { echo "no simulator at $sim" >&2; exit 2; }

cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillox-web
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
missing=()
[ -x /usr/bin/chromium ] || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
command -v convert >/dev/null || missing+=(imagemagick)
if ((${#missing[@]})); then
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
# puppeteer-core alone: it downloads no browser, and drives the one Debian installed.
if [ ! -d "$cache/node/node_modules/puppeteer-core" ]; then
  mkdir -p "$cache/node"
  npm install --prefix "$cache/node" --no-audit --no-fund --no-save puppeteer-core@24.43.1 >/dev/null
fi

"$root/scripts/web" >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/quillox-web.XXXXXX")
server=""
cleanup() {
  # The server's whole group: the python behind a version manager's shim is a process of its own.
  if [[ -n "$server" ]]; then kill -- -"$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
}
trap cleanup EXIT

# The menu as the simulator shows it, after the logo was skipped.
XDG_CONFIG_HOME="$work/config" "$sim" >/dev/null <<SIM
arg -nofullscreen
start
up SPACE
frame 16 20
shot $work/menu.bmp
SIM

setsid "$root/scripts/web" --serve >"$work/serve.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  grep -q "http://127.0.0.1:8000/" "$work/serve.log" && curl -sf http://127.0.0.1:8000/ >/dev/null && break
  sleep 0.2
done

mkdir -p "$work/shots"
NODE_PATH="$cache/node/node_modules" node "$here/browser_test.mjs" http://127.0.0.1:8000/ \
  "$work/menu.bmp" "$work/shots"

# The canvas's own file, pixel for pixel the simulator's shot.
for size in 1280x800 1920x1080; do
  differ=$(compare -metric AE "$work/shots/menu-$size.png" "$work/menu.bmp" null: 2>&1 || true)
  if [[ "$differ" != 0 ]]; then
    echo "FAIL the menu's canvas at $size differs from the simulator's shot in $differ pixels" >&2
    exit 1
  fi
  echo "ok   the menu's canvas at $size equals the simulator's shot"
done
echo "Screenshots: $work/shots"
