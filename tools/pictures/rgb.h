// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>

// One colour of a picture's colour table. Every table entry is stored with a
// zero reserved byte, so two entries are the same exactly when their red, green
// and blue are.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend constexpr auto operator<=>(const Rgb&, const Rgb&) = default;
};

// Blends a toward b by weight/256, rounding to nearest; integer so every build
// mixes the same bytes.
constexpr Rgb mix(Rgb a, Rgb b, int weight) {
  auto channel = [weight](int from, int to) {
    return static_cast<std::uint8_t>((from * (256 - weight) + to * weight + 128) / 256);
  };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}
