#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A wrong include fails `cmake --build` with a message naming the layer, and a right one builds:
# every case of tests/layers/CMakeLists.txt, built alone in a throw-away build folder.
#   tests/layers/wrong_includes_fail_the_build.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cmake -S "$here" -B "$work" >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  exit 1
fi
status=0
count=0
while IFS='|' read -r name expected; do
  count=$((count + 1))
  if cmake --build "$work" --target "$name" >"$work/$name.log" 2>&1; then
    built=1
  else
    built=0
  fi
  if [[ $expected == builds ]]; then
    if ((!built)); then
      echo "FAIL $name: should build"
      cat "$work/$name.log"
      status=1
    fi
  elif ((built)); then
    echo "FAIL $name: built, but should stop with \"$expected\""
    status=1
  elif ! grep -qF "\"$expected" "$work/$name.log"; then
    echo "FAIL $name: stopped without \"$expected\""
    cat "$work/$name.log"
    status=1
  fi
done <"$work/cases.txt"
if ((count == 0)); then
  echo "FAIL no cases were made"
  exit 1
fi
((status)) || echo "PASS"
exit $status
