#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture does not depend on the fonts the machine has: the menu drawn with fontconfig pointed
# at an empty configuration (no fonts at all) is the same, pixel for pixel, as with the machine's.
#   tests/menu_ignores_the_machines_fonts.sh QUILLOX_SIM
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/empty.conf"
script="start
up SPACE
frame 16 3
shot $work/SHOT.bmp"
XDG_CONFIG_HOME="$work/a" "$sim" <<<"${script//SHOT/machine}" >/dev/null
XDG_CONFIG_HOME="$work/b" FONTCONFIG_FILE="$work/empty.conf" FONTCONFIG_PATH="$work" \
  "$sim" <<<"${script//SHOT/no-fonts}" >/dev/null
cmp "$work/machine.bmp" "$work/no-fonts.bmp"
