// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue.h"

#include "sounds.h"

// The levels balance the sounds against each other: the knock fires in bursts
// while the music is silent, so it stays the quietest; the crash and the
// fanfare mark big moments and may stand out.
const std::vector<WaveRecipe>& wave_recipes() {
  static const std::vector<WaveRecipe> recipes = {
      {"bum", {1, 22050, 8}, 24997, false, -7.0, render_brick_knock},
      {"hudba", {1, 44100, 8}, 302479, true, -3.0, render_menu_music},
      {"bum2", {1, 44100, 16}, 19926, false, -8.5, render_wall_bonk},
      {"cinel", {1, 44100, 8}, 16576, false, -2.0, render_cymbal_crash},
      {"bum3", {1, 44100, 8}, 10976, false, -10.0, render_paddle_blip},
      {"intro", {2, 11025, 8}, 35336, false, -2.0, render_logo_fanfare},
  };
  return recipes;
}
