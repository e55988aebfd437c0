// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <numbers>

#include "envelopes.h"
#include "oscillators.h"
#include "pitch.h"
#include "sounds.h"

namespace {

// One note of a horn: when it starts and how long it is held, in seconds.
struct HornNote {
  double start;
  double held;
  int note;
};

// Where a horn stands: -1 hard left, +1 hard right.
struct Horn {
  double pan;
  double level;
  std::vector<HornNote> notes;
};

// Three quick calls, a landing on the tonic, a short answer and a long final
// chord of C major, spread across the stage.
const std::vector<Horn>& horns() {
  static const std::vector<Horn> section = {
      {-0.4,
       1.00,
       {{0.00, 0.10, 67},
        {0.13, 0.10, 67},
        {0.26, 0.10, 67},
        {0.40, 0.40, 72},
        {0.86, 0.12, 67},
        {1.02, 0.12, 72},
        {1.18, 1.45, 76}}},
      {0.4,
       0.80,
       {{0.00, 0.10, 64},
        {0.13, 0.10, 64},
        {0.26, 0.10, 64},
        {0.40, 0.40, 67},
        {0.86, 0.12, 64},
        {1.02, 0.12, 67},
        {1.18, 1.45, 72}}},
      {0.0, 0.70, {{0.40, 0.40, 48}, {0.86, 0.12, 43}, {1.02, 0.12, 48}, {1.18, 1.45, 48}}},
      {0.15, 0.55, {{1.18, 1.45, 60}}},
      {-0.15, 0.55, {{1.18, 1.45, 67}}},
  };
  return section;
}

// A player lips up into each note and adds vibrato only on the long ones.
constexpr double kScoop = 0.025;
constexpr double kScoopTime = 0.025;
constexpr double kVibratoDepth = 0.005;
constexpr double kVibratoRate = 5.2;
constexpr double kVibratoDelay = 0.35;
// Short calls are tongued off crisply; the final chord is let ring.
NoteShape blow_for(double held) {
  return {0.03, 0.30, 0.70, std::min(0.3, 0.25 * held)};
}
// Louder means brighter on a horn.
constexpr double kDullest = 0.55;
constexpr double kBrightening = 0.30;

// A drum under the tonic and under the final chord.
struct Timpani {
  double start;
  int note;
  double time_constant;
};
constexpr Timpani kTimpani[] = {{0.40, 36, 0.35}, {1.18, 36, 0.70}};
constexpr double kTimpaniLevel = 0.9;

// Echoes off the hall walls, a little later on the right than on the left.
constexpr double kEchoDelays[2] = {0.083, 0.107};
constexpr double kEchoFeedback = 0.28;

void add_panned(std::vector<double>& stereo, std::size_t frame, double pan, double value) {
  const double angle = (pan + 1) * std::numbers::pi / 4;
  stereo[2 * frame] += std::cos(angle) * value;
  stereo[2 * frame + 1] += std::sin(angle) * value;
}

void play_horn_note(std::vector<double>& stereo, int sample_rate, const Horn& horn,
                    const HornNote& note) {
  const std::size_t frames = stereo.size() / 2;
  const std::size_t first = static_cast<std::size_t>(std::lround(note.start * sample_rate));
  const double pitch = note_frequency(note.note);
  const double highest = 0.45 * sample_rate;
  const NoteShape blow = blow_for(note.held);
  Phase phase(sample_rate);
  for (std::size_t i = first; i < frames; ++i) {
    const double t = static_cast<double>(i - first) / sample_rate;
    if (t >= blow.length(note.held)) break;
    const double level = blow.level(t, note.held);
    const double vibrato = kVibratoDepth * rise(t - kVibratoDelay, 0.3) *
                           std::sin(2 * std::numbers::pi * kVibratoRate * t);
    const double frequency = pitch * (1 - kScoop * std::exp(-t / kScoopTime) + vibrato);
    const double cycle = phase.tick(frequency);
    const double tone = brassy_wave(cycle, frequency, highest, kDullest + kBrightening * level);
    add_panned(stereo, i, horn.pan, horn.level * level * tone);
  }
}

void play_timpani(std::vector<double>& stereo, int sample_rate, const Timpani& hit) {
  const std::size_t frames = stereo.size() / 2;
  const std::size_t first = static_cast<std::size_t>(std::lround(hit.start * sample_rate));
  const double pitch = note_frequency(hit.note);
  Phase phase(sample_rate);
  for (std::size_t i = first; i < frames; ++i) {
    const double t = static_cast<double>(i - first) / sample_rate;
    // The skin is tight at the blow and slackens a little as it rings.
    const double cycle = phase.tick(pitch * (1 + 0.08 * std::exp(-t / 0.03)));
    const double body = sine_wave(cycle) + 0.35 * sine_wave(cycle * 1.5);
    add_panned(stereo, i, 0, kTimpaniLevel * strike(t, 0.004, hit.time_constant) * body);
  }
}

void add_hall(std::vector<double>& stereo, int sample_rate) {
  for (std::size_t side = 0; side < 2; ++side) {
    const std::size_t delay =
        2 * static_cast<std::size_t>(std::lround(kEchoDelays[side] * sample_rate));
    for (std::size_t i = side + delay; i < stereo.size(); i += 2) {
      stereo[i] += kEchoFeedback * stereo[i - delay];
    }
  }
}

}  // namespace

std::vector<double> render_logo_fanfare(int sample_rate, std::size_t frames) {
  std::vector<double> stereo(2 * frames);
  for (const Horn& horn : horns()) {
    for (const HornNote& note : horn.notes)
      play_horn_note(stereo, sample_rate, horn, note);
  }
  for (const Timpani& hit : kTimpani)
    play_timpani(stereo, sample_rate, hit);
  add_hall(stereo, sample_rate);
  return stereo;
}
