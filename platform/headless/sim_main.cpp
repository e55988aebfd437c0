// quillox-sim [SCRIPT]: the whole game on a simulated machine, driven by a script.
#include <exception>
#include <fstream>
#include <iostream>

#include "platform/fonts/fontconfig_text_rasterizer.h"
#include "platform/headless/sim_script.h"

int main(int argc, char** argv) {
  quillox::FontconfigTextRasterizer fonts;
  try {
    if (argc > 1) {
      std::ifstream script(argv[1]);
      if (!script) {
        std::cerr << "quillox-sim: cannot read " << argv[1] << "\n";
        return quillox::kScriptBad;
      }
      return quillox::RunSimScript(script, std::cout, std::cerr, fonts);
    }
    return quillox::RunSimScript(std::cin, std::cout, std::cerr, fonts);
  } catch (const std::exception& error) {
    std::cerr << "quillox-sim: " << error.what() << "\n";
    return 1;
  }
}
