// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's waves into the directory given, as NAME.wav. Every
// wave is read back and checked before anything is written; if one fails, no
// file is touched and the program exits with 1.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue.h"
#include "mastering.h"
#include "wave_checks.h"
#include "wave_decoder.h"
#include "wave_encoder.h"

namespace {

std::vector<std::uint8_t> produce(const WaveRecipe& recipe) {
  Sound sound{recipe.format, recipe.render(recipe.format.sample_rate, recipe.frames)};
  if (sound.samples.size() != recipe.frames * static_cast<std::size_t>(recipe.format.channels)) {
    throw std::logic_error("rendered the wrong number of samples");
  }
  if (recipe.looped) {
    master_loop(sound, recipe.peak_dbfs);
  } else {
    master_one_shot(sound, recipe.peak_dbfs);
  }
  return encode_wave(sound);
}

std::vector<std::string> inspect(const WaveRecipe& recipe, const std::vector<std::uint8_t>& file) {
  // A second rendering must match to the byte; anything else means some state
  // leaked between sounds or runs, and the committed waves could not be rebuilt.
  if (produce(recipe) != file) return {"differs between two renderings"};
  try {
    return find_wave_faults(decode_wave(file), {recipe.format, recipe.frames, recipe.looped});
  } catch (const std::runtime_error& error) {
    return {std::string("unreadable: ") + error.what()};
  }
}

void report(const WaveRecipe& recipe, const std::vector<std::uint8_t>& file) {
  std::printf("%-6s %zu frames, %.3f s", recipe.name, recipe.frames,
              static_cast<double>(recipe.frames) / recipe.format.sample_rate);
  if (recipe.looped) {
    const LoopJoin join = measure_loop_join(decode_wave(file));
    std::printf(", loop join step %.4f (95%% of inner steps within %.4f)", join.seam,
                join.usual_step);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argv[1];

  std::vector<std::vector<std::uint8_t>> files;
  bool all_fit = true;
  for (const WaveRecipe& recipe : wave_recipes()) {
    std::vector<std::string> faults;
    try {
      files.push_back(produce(recipe));
      faults = inspect(recipe, files.back());
    } catch (const std::exception& error) {
      faults.push_back(error.what());
    }
    for (const std::string& fault : faults) {
      std::fprintf(stderr, "%s: %s\n", recipe.name, fault.c_str());
      all_fit = false;
    }
  }
  if (!all_fit) return 1;

  std::filesystem::create_directories(directory);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const WaveRecipe& recipe = wave_recipes()[i];
    std::ofstream out(directory / (std::string(recipe.name) + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(files[i].data()),
              static_cast<std::streamsize>(files[i].size()));
    if (!out) {
      std::fprintf(stderr, "%s: cannot write into %s\n", recipe.name, directory.c_str());
      return 1;
    }
    report(recipe, files[i]);
  }
  return 0;
}
