// SPDX-License-Identifier: GPL-3.0-or-later
// quillox-sim [SCRIPT]: the whole game on a simulated machine, driven by a script.
#include <stdlib.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/common/file_settings_storage.h"
#include "platform/headless/sim_script.h"

namespace {

// A folder of the simulator's own for one run, removed with everything in it at the end.
class RunFolder {
 public:
  RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillox-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    if (path_) std::filesystem::remove_all(*path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  const std::optional<std::filesystem::path>& path() const { return path_; }

 private:
  std::optional<std::filesystem::path> path_;
};

// The settings folder of a run: $XDG_CONFIG_HOME/Voxmarra when that is set, as tests do; never
// the player's own ~/.config, whose table a script could overwrite, but a fresh folder.
std::filesystem::path SettingsFolder(RunFolder& runFolder) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::filesystem::path(config) / "Voxmarra";
  if (!runFolder.path()) throw std::runtime_error("cannot make a temporary settings folder");
  std::cerr << "quillox-sim: XDG_CONFIG_HOME is not set; the settings of this run live in "
            << runFolder.path()->string() << ", removed at the end\n";
  return *runFolder.path() / "Voxmarra";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    quillox::PrintSimHelp(std::cout);
    return 0;
  }
  try {
    std::ifstream script;
    if (argc > 1) {
      std::error_code error;
      if (!std::filesystem::is_regular_file(argv[1], error)) {
        std::cerr << "quillox-sim: " << argv[1] << " is not a script file\n";
        return quillox::kScriptBad;
      }
      script.open(argv[1], std::ios::binary);
      if (!script) {
        std::cerr << "quillox-sim: cannot read " << argv[1] << "\n";
        return quillox::kScriptBad;
      }
    }
    RunFolder runFolder;
    quillox::FileSettingsStorage storage(SettingsFolder(runFolder));
    std::istream& in = argc > 1 ? static_cast<std::istream&>(script) : std::cin;
    return quillox::RunSimScript(in, std::cout, std::cerr, storage);
  } catch (const std::exception& error) {
    std::cerr << "quillox-sim: " << error.what() << "\n";
    return 1;
  }
}
