#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a packager and a player's desktop meet it: the desktop entry and the metainfo
# validate; `cmake --install` puts exactly the expected files in a prefix; the Debian package
# passes lintian without an error; unpacked into a throw-away root, it has the README and the
# changelog in its doc folder, and the game answers --version and --help without a display and
# opens its window with its icon.
#
# Usage: tests/package/package_test.sh BUILD_DIR PACKAGE_BUILD_DIR
#   BUILD_DIR: any built tree with the default install folders (the "test" preset's build);
#   PACKAGE_BUILD_DIR: the "package" preset's build, which cpack turns into the .deb.
# Needs desktop-file-utils, appstream, lintian, dpkg-dev, man-db, Xvfb, xdotool and xprop.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../window/x_session.sh"
if [[ $# -ne 2 ]]; then
  echo "usage: $0 BUILD_DIR PACKAGE_BUILD_DIR" >&2
  exit 2
fi
build="$(cd "$1" && pwd)"
package_build="$(cd "$2" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/quillox-package.XXXXXX")"
app_id=io.github.voxmarra.Quillox
version=$(sed -nE 's/^project\(Quillox VERSION ([0-9.]+).*/\1/p' "$source_dir/CMakeLists.txt")
[[ -n "$version" ]] || fail "no version in project() of CMakeLists.txt"

# --- cmake --install: the game and its desktop files, nothing of the tests or tools ----------
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.txt"
cat >"$work/expected.txt" <<LIST
bin/quillox
share/applications/$app_id.desktop
share/doc/quillox/CHANGELOG.md.gz
share/doc/quillox/README.md.gz
share/doc/quillox/changelog.gz
share/doc/quillox/copyright
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/48x48/apps/$app_id.png
share/man/man6/quillox.6.gz
share/metainfo/$app_id.metainfo.xml
LIST
# The shipped level packs, where the game finds them from bin/.
shipped_packs=("$source_dir"/assets/packs/*.txt)
[[ -e "${shipped_packs[0]}" ]] || shipped_packs=()
for pack in ${shipped_packs[@]+"${shipped_packs[@]}"}; do
  echo "share/games/quillox/levels/$(basename "$pack")" >>"$work/expected.txt"
done
sort -o "$work/expected.txt" "$work/expected.txt"
diff -u "$work/expected.txt" "$work/installed.txt" || fail "cmake --install put other files"
for size in 48 128 256; do
  file "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png" |
    grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "the $size px icon is no RGBA PNG"
done

# --- The desktop entry and the metainfo ---------------------------------------------------------
desktop-file-validate "$prefix/share/applications/$app_id.desktop" ||
  fail "desktop-file-validate refused the desktop entry"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the metainfo"
# The newest release listed is the program's own version.
newest=$(grep -m1 -oE '<release version="[^"]+"' "$metainfo" | cut -d'"' -f2)
[[ "$newest" == "$version" ]] || fail "the metainfo's newest release is $newest, not $version"
zcat "$prefix/share/man/man6/quillox.6.gz" >"$work/quillox.6"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/quillox.6" 2>&1 >/dev/null)
[[ -z "$man_warnings" ]] || fail "the manual page draws warnings: $man_warnings"
# The manual page names every option --help lists, and every key and pad button of the README's
# table of keys.
LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$work/quillox.6" 2>/dev/null | col -b >"$work/quillox.6.txt"
options=$("$build/quillox" --help | grep -oE -- '^ +(-h, )?-[-a-z]*' | grep -oE -- '-[-a-z]*')
[[ "$options" == *--scale* ]] || fail "no options read from --help: $options"
for option in $options; do
  grep -qF -- "$option" "$work/quillox.6.txt" || fail "the manual page lacks the option $option"
done
# The table's rows after its header, the key column and the pad column, without "(on release)".
keys_table() {
  sed -n '/^## Keys/,/^## /p' "$source_dir/README.md" | grep '^| ' | tail -n +3 |
    cut -d'|' -f"$1" | sed 's/([^)]*)//g'
}
keys_table 3 | tr ',;' '\n\n' | sed 's/^ *//; s/ *$//' | grep . | sort -u >"$work/keys.txt"
grep -qx F11 "$work/keys.txt" || fail "no keys read from the README: $(cat "$work/keys.txt")"
keys_table 4 | grep -oE '\b(A|B|Back|Start|D-pad|left stick)\b' | sort -u >"$work/buttons.txt"
grep -qx Start "$work/buttons.txt" || fail "no pad buttons read from the README"
while read -r key; do
  grep -qiF -- "$key" "$work/quillox.6.txt" || fail "the manual page lacks the key \"$key\""
done <"$work/keys.txt"
while read -r button; do
  grep -qwF -- "$button" "$work/quillox.6.txt" || fail "the manual page lacks the pad's $button"
done <"$work/buttons.txt"

# --- The Debian package -------------------------------------------------------------------------
(cd "$package_build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || fail "cpack failed: $work/cpack.log"
deb="$package_build/quillox_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "no package at $deb"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "the package does not depend on SDL2"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-mixer-2.0-0' ||
  fail "the package does not depend on SDL2_mixer"
lintian --fail-on error --suppress-tags binary-has-unneeded-section "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian found errors in the package"; }
cat "$work/lintian.log"

root="$work/root"
dpkg -x "$deb" "$root"
game="$root/usr/games/quillox"
[[ -x "$game" ]] || fail "the package has no /usr/games/quillox"
# The help pages send the player to the README that comes with the game.
for document in README.md CHANGELOG.md; do
  cmp <(zcat "$root/usr/share/doc/quillox/$document.gz") "$source_dir/$document" ||
    fail "the package's doc folder lacks $document as the source has it"
done
# --version and --help answer on the terminal: no display is needed, none is opened.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version) || fail "--version failed"
[[ "$(head -n1 <<<"$out")" == "quillox $version" ]] || fail "--version says: $out"
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help | grep -q -- '--scale N' || fail "--help lacks the options"
status=0
env -u DISPLAY "$game" --no-such-option >/dev/null 2>"$work/unknown.err" || status=$?
[[ $status == 2 ]] || fail "an unknown option ended with $status, not 2"
grep -q '^Usage: quillox' "$work/unknown.err" || fail "an unknown option printed no usage on stderr"
# Without a display the game cannot start: status 1, and why on stderr (as the manual page says).
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QUILLOX_NO_MESSAGE_BOX=1 XDG_CONFIG_HOME="$work/config" "$game" \
  >/dev/null 2>"$work/no-display.err" || status=$?
[[ $status == 1 ]] || fail "without a display the game ended with $status, not 1"
grep -qi display "$work/no-display.err" || fail "without a display stderr says: $(cat "$work/no-display.err")"

# The unpacked game opens its window with the 48-pixel icon for the desktop's task bar.
start_x
start_game installed "$work/config"
# Through a file: head stopping early must not break xprop's pipe (and the script with it).
xprop -id "$window" _NET_WM_ICON >"$work/icon.txt"
icon=$(head -c 200 "$work/icon.txt")
[[ "$icon" == *"Icon (48 x 48)"* ]] || fail "the window has no 48 px icon: $icon"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

# The package ships the level packs where the installed game lists them: a player's copy of one
# under the same name is refused, naming the shipped file it repeats.
if ((${#shipped_packs[@]})); then
  for pack in "${shipped_packs[@]}"; do
    cmp "$pack" "$root/usr/share/games/quillox/levels/$(basename "$pack")" ||
      fail "the package lacks the shipped pack $(basename "$pack")"
  done
  mkdir -p "$work/data/Quillox/levels"
  cp "${shipped_packs[0]}" "$work/data/Quillox/levels/copy.txt"
  start_game listed "$work/config"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  grep -qF "copy.txt: a pack named '" "$work/listed.err" &&
    grep -qF "is listed already ($root/usr/share/games/quillox/levels/$(basename "${shipped_packs[0]}"))" \
      "$work/listed.err" ||
    fail "the installed game does not list the shipped pack: $(cat "$work/listed.err")"
else
  echo "No shipped level pack in assets/packs/ to check."
fi

rm -rf "$work"
echo "Package test passed: $(basename "$deb")."
