// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// The game's sounds. Each fills exactly `frames` frames at `sample_rate`
// (left and right interleaved for the stereo fanfare) at a loudness of its
// own; the mastering brings them to their final levels.

// A brick breaking: a hollow wooden knock. It can sound many times a second.
std::vector<double> render_brick_knock(int sample_rate, std::size_t frames);

// The ball off a wall or the ceiling: a short, dull bonk that drops in pitch.
std::vector<double> render_wall_bonk(int sample_rate, std::size_t frames);

// The ball off the paddle: a springy blip that bends up and wobbles.
std::vector<double> render_paddle_blip(int sample_rate, std::size_t frames);

// A lost ball, and the secret found: a short cymbal crash.
std::vector<double> render_cymbal_crash(int sample_rate, std::size_t frames);

// The maker's logo, and the hidden settings: a brass fanfare in stereo.
std::vector<double> render_logo_fanfare(int sample_rate, std::size_t frames);

// The menus: four bars of chip music that repeat without a seam.
std::vector<double> render_menu_music(int sample_rate, std::size_t frames);
