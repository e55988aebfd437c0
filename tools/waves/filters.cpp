// SPDX-License-Identifier: GPL-3.0-or-later
#include "filters.h"

#include <cmath>
#include <numbers>

namespace {

// Works out filter coefficients once from a frequency and a sample rate, then runs them sample by
// sample over a short memory of past input and output. That memory makes each filter object good
// for one continuous signal, fed in order.
struct Angle {
  double cosine, alpha;
};

// The frequency must lie below half the sample rate and q above zero; otherwise alpha turns
// negative and the feedback grows instead of dying away.
Angle angle_of(double sample_rate, double frequency, double q) {
  const double omega = 2 * std::numbers::pi * frequency / sample_rate;
  return {std::cos(omega), std::sin(omega) / (2 * q)};
}

}  // namespace

// Dividing by a0 here spares process() a division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::low_pass(double sample_rate, double cutoff, double q) {
  const Angle w = angle_of(sample_rate, cutoff, q);
  return Biquad((1 - w.cosine) / 2, 1 - w.cosine, (1 - w.cosine) / 2, 1 + w.alpha, -2 * w.cosine,
                1 - w.alpha);
}

Biquad Biquad::high_pass(double sample_rate, double cutoff, double q) {
  const Angle w = angle_of(sample_rate, cutoff, q);
  return Biquad((1 + w.cosine) / 2, -(1 + w.cosine), (1 + w.cosine) / 2, 1 + w.alpha, -2 * w.cosine,
                1 - w.alpha);
}

Biquad Biquad::band_pass(double sample_rate, double centre, double q) {
  const Angle w = angle_of(sample_rate, centre, q);
  return Biquad(w.alpha, 0, -w.alpha, 1 + w.alpha, -2 * w.cosine, 1 - w.alpha);
}

double Biquad::process(double in) {
  const double out = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values move first; the other way round both slots would hold the newest sample.
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = out;
  return out;
}

DcBlocker::DcBlocker(double sample_rate, double corner)
    : pole_(std::exp(-2 * std::numbers::pi * corner / sample_rate)) {}

double DcBlocker::process(double in) {
  // A constant input cancels in the difference, and what is left of the output shrinks by the pole
  // each sample.
  last_out_ = in - last_in_ + pole_ * last_out_;
  last_in_ = in;
  return last_out_;
}
