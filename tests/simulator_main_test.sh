#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# quillox-sim as a program: a script that is not a file is refused, and a run without
# XDG_CONFIG_HOME keeps its settings in a folder of its own, never in the player's ~/.config,
# made only then and removed when the run ends, however it ends.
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

# With XDG_CONFIG_HOME set, no temporary folder is wanted: even where none can be made (TMPDIR
# names a file), the run goes on.
mkdir "$work/config"
: >"$work/not-a-folder"
XDG_CONFIG_HOME="$work/config" TMPDIR="$work/not-a-folder" "$sim" "$work/save.sim" >/dev/null 2>"$work/err" ||
  fail "a run with XDG_CONFIG_HOME set looked for a temporary folder: $(cat "$work/err")"
[[ -f $work/config/Voxmarra/Quillox.ini ]] || fail "the run with XDG_CONFIG_HOME set saved nothing there"

# Without it, the run's folder lives as long as the run, whether the script ends or a signal
# ends it. (The script comes through a pipe held open, the folder's name from standard error.)
mkdir "$work/tmp"
mkfifo "$work/script" "$work/said"
for ending in end TERM HUP; do
  env -u XDG_CONFIG_HOME HOME="$work/home" TMPDIR="$work/tmp" "$sim" <"$work/script" >/dev/null \
    2>"$work/said" &
  pid=$!
  exec 3>"$work/script" 4<"$work/said"
  said=""
  read -r -t 10 said <&4 || fail "$ending: the run did not say where its settings live"
  folder=${said##* live in }
  folder=${folder%%, removed*}
  [[ -d $folder && $folder == "$work/tmp/quillox-sim-"* ]] || fail "$ending: no folder of its own: $said"
  if [[ $ending == end ]]; then
    cat "$work/save.sim" >&3
  else
    kill -"$ending" "$pid"
  fi
  exec 3>&-
  wait "$pid"
  exec 4<&-
  leftovers=$(ls "$work/tmp")
  [[ -z $leftovers ]] || fail "$ending: the run left $leftovers"
  rm -rf "${work:?}/tmp/"*
done

((status == 0)) && echo PASS
exit $status
