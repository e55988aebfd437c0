// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "wave_format.h"

// A RIFF WAVE file of exactly two chunks, a 16-byte "fmt " (plain PCM) and
// "data", with the pad byte RIFF asks for after odd-sized data. Samples are
// rounded to the nearest step and clamped to full scale.
std::vector<std::uint8_t> encode_wave(const Sound& sound);
