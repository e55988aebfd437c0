// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "alpha_bmp_writer.h"
#include "icon.h"
#include "png_writer.h"

// Draws the game's icon for the desktop: OUTPUT_DIR/quillox-SIZE.png at the sizes the desktop's
// icon theme installs, and OUTPUT_DIR/quillox-48.bmp, the one the program carries for its window.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    for (const int size : {48, 128, 256}) {
      const RgbaImage icon = draw_icon(size);
      const std::string name = "quillox-" + std::to_string(size);
      write_png(icon, output / (name + ".png"));
      if (size == 48) write_alpha_bmp(icon, output / (name + ".bmp"));
      std::printf("%s.png\n", name.c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "draw_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
