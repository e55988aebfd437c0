// SPDX-License-Identifier: GPL-3.0-or-later
#include "chip_instruments.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "envelopes.h"
#include "filters.h"
#include "noise.h"
#include "oscillators.h"
#include "pitch.h"

namespace {

// Renders single notes and drum hits, each into a buffer of its own that starts at time zero. A
// voice sizes its buffer from its full sounding time, rounded up to whole frames, then fills it
// frame by frame: an envelope gives the gain at time t, and a phase advanced by the current pitch,
// filtered noise or both give the wave. Phases, noise sources and filters are locals set up afresh
// in each call, so no state passes from one note or hit to the next.
std::size_t frames_for(int sample_rate, double seconds) {
  return static_cast<std::size_t>(std::ceil(seconds * sample_rate));
}

// The tune: a narrow pulse with a singing vibrato once a note has settled.
constexpr double kLeadDuty = 0.25;
constexpr NoteShape kLeadShape = {0.004, 0.12, 0.65, 0.04};
constexpr double kLeadVibratoDepth = 0.006;
constexpr double kLeadVibratoRate = 5.5;
constexpr double kLeadVibratoDelay = 0.15;

// The chords, broken into plucked sixteenths of a plain square.
constexpr NoteShape kArpeggioShape = {0.002, 0.05, 0.25, 0.03};

// The bass: a triangle, round and without bite.
constexpr NoteShape kBassShape = {0.003, 0.20, 0.80, 0.03};

// Drum hits die out well within a beat.
constexpr double kKickLength = 0.35;
constexpr double kSnareLength = 0.30;
constexpr double kHatLength = 0.12;
// Every hit of a drum uses the same noise: this is a drum machine, not a drummer.
constexpr std::uint32_t kSnareSeed = 0x736e6172;
constexpr std::uint32_t kHatSeed = 0x68617473;

}  // namespace

std::vector<double> play_lead(int sample_rate, int note, double held) {
  std::vector<double> out(frames_for(sample_rate, kLeadShape.length(held)));
  Phase phase(sample_rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // The vibrato is zero for the first 0.15 s and reaches full depth at 0.25 s, so short notes
    // stay straight. At full depth a 440 Hz note swings about 2.6 Hz either way.
    const double vibrato = kLeadVibratoDepth * rise(t - kLeadVibratoDelay, 0.1) *
                           std::sin(2 * std::numbers::pi * kLeadVibratoRate * t);
    // Kept as its own statement because C++ leaves the order of arguments within a call open, and
    // step() is to be read after tick().
    const double cycle = phase.tick(note_frequency(note) * (1 + vibrato));
    out[i] = kLeadShape.level(t, held) * pulse_wave(cycle, kLeadDuty, phase.step());
  }
  return out;
}

std::vector<double> play_arpeggio(int sample_rate, int note, double held) {
  std::vector<double> out(frames_for(sample_rate, kArpeggioShape.length(held)));
  Phase phase(sample_rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double cycle = phase.tick(note_frequency(note));
    out[i] = kArpeggioShape.level(t, held) * pulse_wave(cycle, 0.5, phase.step());
  }
  return out;
}

std::vector<double> play_bass(int sample_rate, int note, double held) {
  std::vector<double> out(frames_for(sample_rate, kBassShape.length(held)));
  Phase phase(sample_rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    out[i] = kBassShape.level(t, held) * triangle_wave(phase.tick(note_frequency(note)));
  }
  return out;
}

std::vector<double> play_kick(int sample_rate) {
  std::vector<double> out(frames_for(sample_rate, kKickLength));
  Phase phase(sample_rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // A fast fall in pitch is what makes a sine sound like a drum.
    const double cycle = phase.tick(48 + 110 * std::exp(-t / 0.028));
    // The strike never quite reaches zero by itself, so the fall takes the last 0.1 s, from 0.25 s
    // to the end of the buffer at 0.35 s, down to silence without a click.
    out[i] = strike(t, 0.001, 0.085) * fall(t - 0.25, kKickLength - 0.25) * sine_wave(cycle);
  }
  return out;
}

std::vector<double> play_snare(int sample_rate) {
  std::vector<double> out(frames_for(sample_rate, kSnareLength));
  Noise noise(kSnareSeed);
  Biquad rattle = Biquad::band_pass(sample_rate, 1900, 0.9);
  Phase phase(sample_rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    const double skin = 0.5 * strike(t, 0.001, 0.035) * triangle_wave(phase.tick(185));
    // The wires fade with 65 ms against the skin's 35 ms, so the tail of the hit is mostly noise.
    const double wires = strike(t, 0.001, 0.065) * rattle.process(noise.next());
    out[i] = fall(t - 0.2, kSnareLength - 0.2) * (skin + 1.6 * wires);
  }
  return out;
}

std::vector<double> play_hat(int sample_rate) {
  std::vector<double> out(frames_for(sample_rate, kHatLength));
  Noise noise(kHatSeed);
  // A cutoff of 7000 Hz needs a sample rate above 14000 Hz.
  Biquad sizzle = Biquad::high_pass(sample_rate, 7000, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    out[i] =
        strike(t, 0.0005, 0.018) * fall(t - 0.08, kHatLength - 0.08) * sizzle.process(noise.next());
  }
  return out;
}
