// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <exception>
#include <filesystem>

#include "bmp_writer.h"
#include "display_palette.h"
#include "picture_checks.h"
#include "pictures.h"

// Draws the game's pictures, checks them, and writes them as OUTPUT_DIR/NAME.bmp.
// A set that breaks a check is not written, so a bad picture never reaches the
// game.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<Picture> pictures = draw_all_pictures();
    const DisplayPalette palette = merge_colour_tables(pictures);
    const std::vector<std::string> problems = check_pictures(pictures, palette);
    for (const std::string& problem : problems) {
      std::fprintf(stderr, "draw_pictures: %s\n", problem.c_str());
    }
    if (!problems.empty()) return 1;

    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      write_bmp(pictures[i].canvas, output / (pictures[i].name + ".bmp"));
      std::printf("%-8s %3d new palette colours\n", pictures[i].name.c_str(),
                  palette.added_by_picture[i]);
    }
    std::printf("display palette: %d slots free\n", palette.free_slots());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "draw_pictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
