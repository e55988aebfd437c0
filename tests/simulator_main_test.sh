#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillox-sim as a program: a script that is not a file is refused, and a run without
# XDG_CONFIG_HOME keeps its settings in a folder of its own, never in the player's ~/.config.
#   tests/simulator_main_test.sh QUILLOX_SIM
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

"$sim" "$work" >/dev/null 2>"$work/err"
[[ $? -eq 2 ]] || fail "a folder as the script: exit 2 expected"
grep -q "is not a script file" "$work/err" || fail "a folder as the script: no reason given"

mkfifo "$work/pipe"
timeout 5 "$sim" "$work/pipe" >/dev/null 2>&1
[[ $? -eq 2 ]] || fail "a pipe as the script: exit 2 expected"

# Leaving the settings screen saves the settings.
mkdir "$work/home"
printf 'arg -nofullscreen\nstart\nup SPACE\nframe 16 2\ndown DOWN\ndown ENTER\nframe 16\ndown ESC\nframe 16\n' >"$work/save.sim"
env -u XDG_CONFIG_HOME HOME="$work/home" "$sim" "$work/save.sim" >/dev/null 2>"$work/err"
[[ -e $work/home/.config ]] && fail "the run wrote into \$HOME/.config"
grep -q "XDG_CONFIG_HOME is not set" "$work/err" || fail "the temporary folder is not said"
ls /tmp/quillox-sim-* >/dev/null 2>&1 && echo "note: leftover quillox-sim folders in /tmp"

((status == 0)) && echo PASS
exit $status
