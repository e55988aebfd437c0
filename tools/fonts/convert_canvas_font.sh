#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the canvas font from Debian's Misc-Fixed 6x13 (xfonts-base) with pcf2bdf and
# convert_bdf_font: convert_canvas_font.sh CONVERT_BDF_FONT OVERRIDES.txt OUTPUT.txt
set -eu
pcf=/usr/share/fonts/X11/misc/6x13.pcf.gz
[ -r "$pcf" ] && command -v pcf2bdf >/dev/null || {
  echo "convert_canvas_font.sh: needs $pcf and pcf2bdf (apt-get install xfonts-base pcf2bdf)" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zcat "$pcf" >"$work/6x13.pcf"
pcf2bdf -o "$work/6x13.bdf" "$work/6x13.pcf"
"$1" "$work/6x13.bdf" "$2" "$3"
