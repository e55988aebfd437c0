// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_music_score.h"

#include <array>

namespace {

constexpr int kBars = kStepsPerLoop / kStepsPerBar;

// One chord per bar, lowest note first.
constexpr std::array<std::array<int, 3>, kBars> kChords = {{
    {48, 52, 55},  // C
    {45, 48, 52},  // A minor
    {41, 45, 48},  // F
    {43, 47, 50},  // G; the tune adds the seventh
}};

// Each bar's tune as (note, length in steps); the closing F of the last bar
// falls onto the E that opens the first, so the loop turns round as a cadence.
constexpr std::array<std::array<std::array<int, 2>, 7>, kBars> kTune = {{
    {{{76, 4}, {79, 2}, {76, 2}, {72, 2}, {74, 2}, {76, 2}, {79, 2}}},
    {{{81, 4}, {79, 2}, {76, 2}, {72, 2}, {76, 2}, {69, 2}, {72, 2}}},
    {{{77, 2}, {81, 2}, {84, 4}, {81, 2}, {77, 2}, {79, 2}, {81, 2}}},
    {{{79, 4}, {77, 2}, {76, 2}, {74, 2}, {71, 2}, {74, 2}, {77, 2}}},
}};

constexpr bool every_bar_is_filled() {
  for (const auto& bar : kTune) {
    int steps = 0;
    for (const auto& note : bar)
      steps += note[1];
    if (steps != kStepsPerBar) return false;
  }
  return true;
}
static_assert(every_bar_is_filled(), "a bar of the tune is too long or too short");

}  // namespace

std::vector<ScoreNote> melody_part() {
  std::vector<ScoreNote> notes;
  for (int bar = 0; bar < kBars; ++bar) {
    int step = bar * kStepsPerBar;
    for (const auto& [note, steps] : kTune[bar]) {
      notes.push_back({step, steps, note});
      step += steps;
    }
  }
  return notes;
}

std::vector<ScoreNote> arpeggio_part() {
  // Up the chord and its octave an octave above the bass, once per beat.
  std::vector<ScoreNote> notes;
  for (int bar = 0; bar < kBars; ++bar) {
    const auto& chord = kChords[bar];
    const std::array<int, 4> pattern = {chord[0], chord[1], chord[2], chord[0] + 12};
    for (int step = 0; step < kStepsPerBar; ++step) {
      notes.push_back({bar * kStepsPerBar + step, 1, pattern[step % 4] + 24});
    }
  }
  return notes;
}

std::vector<ScoreNote> bass_part() {
  // Eighths hopping between the root and its octave.
  std::vector<ScoreNote> notes;
  for (int bar = 0; bar < kBars; ++bar) {
    for (int step = 0; step < kStepsPerBar; step += 2) {
      const int octave = step % 4 == 0 ? 0 : 12;
      notes.push_back({bar * kStepsPerBar + step, 2, kChords[bar][0] + octave});
    }
  }
  return notes;
}

std::vector<DrumHit> drum_part() {
  std::vector<DrumHit> hits;
  for (int bar = 0; bar < kBars; ++bar) {
    const int start = bar * kStepsPerBar;
    const bool last_bar = bar == kBars - 1;
    hits.push_back({start, Drum::kKick, 1.0});
    hits.push_back({start + 8, Drum::kKick, 1.0});
    if (bar % 2 == 1) hits.push_back({start + 10, Drum::kKick, 0.7});
    hits.push_back({start + 4, Drum::kSnare, 1.0});
    hits.push_back({start + 12, Drum::kSnare, 1.0});
    // The last bar rolls into the top of the loop.
    if (last_bar) {
      for (int step = 13; step < kStepsPerBar; ++step) {
        hits.push_back({start + step, Drum::kSnare, 0.45 + 0.15 * (step - 13)});
      }
    }
    for (int step = 0; step < kStepsPerBar; step += 2) {
      hits.push_back({start + step, Drum::kHat, step % 4 == 2 ? 1.0 : 0.55});
    }
  }
  return hits;
}
