#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's folders stand in layers, each including only itself and those below it, and none of
# them reaches the machine except through platform/api: no SDL, no POSIX or C file and process
# headers, no environment variables. The same code then runs in the window and in the simulator.
#   tests/check_layers.sh   (from the source tree's top)
set -u
layers=(platform/api media sprites core "playfield screens" app)
status=0

for ((i = 0; i < ${#layers[@]}; ++i)); do
  allowed=""
  for ((j = 0; j <= i; ++j)); do allowed+=" ${layers[j]}"; done
  for folder in ${layers[i]}; do
    # Siblings in one layer (playfield, screens) stay out of each other.
    siblings=""
    for other in ${layers[i]}; do [[ $other == "$folder" ]] || siblings+=" $other"; done
    while IFS=: read -r file line include; do
      target=$(sed -E 's/.*#include "([a-z_]+(\/api)?)\/.*/\1/' <<<"$include")
      ok=0
      for a in $allowed; do [[ $target == "$a" ]] && ok=1; done
      for s in $siblings; do [[ $target == "$s" ]] && ok=0; done
      if ((!ok)); then
        echo "$file:$line: $folder must not include $target: $include"
        status=1
      fi
    done < <(grep -rnE '#include "[a-z_]+/' "$folder" --include='*.h' --include='*.cpp')
  done
done

game="app core media playfield screens sprites"
if grep -rnE '#include *[<"](SDL|unistd\.h|fcntl\.h|sys/|stdio\.h|cstdio|fstream|iostream|dirent\.h|X11/)' $game; then
  echo "the game folders must reach the machine only through platform/api"
  status=1
fi
if grep -rnE '\b(getenv|setenv|secure_getenv|system|popen)\s*\(' $game --include='*.h' --include='*.cpp'; then
  echo "the game folders read no environment and start no process"
  status=1
fi
exit $status
