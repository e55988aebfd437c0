// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Second-order filter in the usual audio cookbook shapes; enough to colour
// noise into hats, snares and cymbals and to soften bright oscillators.
class Biquad {
 public:
  static Biquad low_pass(double sample_rate, double cutoff, double q);
  static Biquad high_pass(double sample_rate, double cutoff, double q);
  // Unity gain at the centre frequency.
  static Biquad band_pass(double sample_rate, double centre, double q);

  double process(double in);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Takes out any offset a lopsided waveform leaves behind, so a sound never
// pushes the speaker off centre.
class DcBlocker {
 public:
  DcBlocker(double sample_rate, double corner);

  double process(double in);

 private:
  double pole_;
  double last_in_ = 0, last_out_ = 0;
};
