// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a tone is in its cycle (0..1). Moving it one sample at a time lets the
// pitch slide, bend and wobble without a break in the waveform.
class Phase {
 public:
  explicit Phase(double sample_rate) : sample_rate_(sample_rate) {}

  // The position for this sample; then moves on by one sample at `frequency`.
  double tick(double frequency);

  // How far the last tick moved, in cycles: what band-limiting needs to know.
  double step() const { return step_; }

 private:
  double sample_rate_;
  double cycle_ = 0;
  double step_ = 0;
};

// Every shape starts at zero (or at its mean) at cycle 0 and has no offset, so
// a note can begin without a click.
double sine_wave(double cycle);
double triangle_wave(double cycle);

// A pulse of the given duty (0.5 is a square) with its steps smoothed over a
// sample, which keeps the high notes from folding back as whistles.
double pulse_wave(double cycle, double duty, double step);

// A sawtooth built from its harmonics below `highest_frequency`; a
// `brightness` under 1 thins the upper ones, as a horn played softly.
double brassy_wave(double cycle, double frequency, double highest_frequency, double brightness);
