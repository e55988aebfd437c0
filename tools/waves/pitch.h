// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Notes are counted in semitones as on a MIDI keyboard: 60 is middle C, 69 the
// A of 440 Hz.
inline double note_frequency(double note) {
  return 440.0 * std::exp2((note - 69) / 12);
}
