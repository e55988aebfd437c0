// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Envelope shapes over time in seconds. Rises and falls follow half a cosine,
// whose flat ends add no click where they meet the rest of a sound.

// 0 at t = 0, 1 from t = length on.
double rise(double t, double length);

// 1 up to t = 0, 0 from t = length on.
double fall(double t, double length);

// A struck body: a quick rise, then a fall by e every `time_constant` seconds.
double strike(double t, double attack, double time_constant);

// A held note: rises, sinks from full towards `sustain`, and once let go at
// `held` dies away over `release`.
struct NoteShape {
  double attack;
  double decay;  // time constant of the sink towards sustain
  double sustain;
  double release;

  double level(double t, double held) const;
  double length(double held) const { return held + release; }
};
