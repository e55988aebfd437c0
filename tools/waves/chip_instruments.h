// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// The voices of the menu music, each rendered as one note or one drum hit from
// its own start. A voice depends on nothing but its arguments, so a note
// played in one turn of the loop is the same, sample for sample, in the next.

// `held` is how long the note is held in seconds; the release rings after it.
std::vector<double> play_lead(int sample_rate, int note, double held);
std::vector<double> play_arpeggio(int sample_rate, int note, double held);
std::vector<double> play_bass(int sample_rate, int note, double held);

std::vector<double> play_kick(int sample_rate);
std::vector<double> play_snare(int sample_rate);
std::vector<double> play_hat(int sample_rate);
