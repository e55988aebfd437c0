// SPDX-License-Identifier: GPL-3.0-or-later
// Two helpers SDL's browser port calls, which newer emscripten releases carry and Debian's lacks.

// Browsers start a page's sound suspended until the player's first key or click: it is resumed
// then.
function autoResumeAudioContext(context) {
  const events = ["keydown", "mousedown", "touchstart"];
  const resume = () => {
    if (context.state === "suspended") context.resume();
    if (context.state !== "suspended") {
      for (const name of events) removeEventListener(name, resume, true);
    }
  };
  for (const name of events) addEventListener(name, resume, true);
}

// Calls a function of the game's by its table index (SDL's sound mixes through it).
function dynCall(signature, index, args) {
  return getWasmTableEntry(index).apply(null, args || []);
}
