// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The menu tune in C major, counted in sixteenth-note steps: four bars of
// C, A minor, F and G7, the last bar turning back to the first.
constexpr int kStepsPerBar = 16;
constexpr int kStepsPerLoop = 4 * kStepsPerBar;

struct ScoreNote {
  int step;
  int steps;  // how long until the next note may start
  int note;   // semitones, 60 = middle C
};

enum class Drum { kKick, kSnare, kHat };

struct DrumHit {
  int step;
  Drum drum;
  double velocity;
};

std::vector<ScoreNote> melody_part();
std::vector<ScoreNote> arpeggio_part();
std::vector<ScoreNote> bass_part();
std::vector<DrumHit> drum_part();
