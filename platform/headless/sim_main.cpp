// quillox-sim [SCRIPT]: the whole game on a simulated machine, driven by a script.
#include <exception>
#include <fstream>
#include <iostream>
#include <string_view>

#include "platform/common/file_settings_storage.h"
#include "platform/headless/sim_script.h"

int main(int argc, char** argv) {
  if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    quillox::PrintSimHelp(std::cout);
    return 0;
  }
  quillox::FileSettingsStorage storage(quillox::DefaultConfigFolder());
  try {
    if (argc > 1) {
      std::ifstream script(argv[1]);
      if (!script) {
        std::cerr << "quillox-sim: cannot read " << argv[1] << "\n";
        return quillox::kScriptBad;
      }
      return quillox::RunSimScript(script, std::cout, std::cerr, storage);
    }
    return quillox::RunSimScript(std::cin, std::cout, std::cerr, storage);
  } catch (const std::exception& error) {
    std::cerr << "quillox-sim: " << error.what() << "\n";
    return 1;
  }
}
