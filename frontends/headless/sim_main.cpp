// SPDX-License-Identifier: GPL-3.0-or-later
// quillox-sim [SCRIPT]: the whole game on a simulated machine, driven by a script.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "frontends/common/file_settings_storage.h"
#include "frontends/headless/sim_script.h"
#include "frontends/headless/temporary_folder.h"

namespace {

// The settings folder of a run: $XDG_CONFIG_HOME/Voxmarra when that is set, as tests do; never
// the player's own ~/.config, whose table a script could overwrite, but a fresh folder made for
// this run alone.
std::filesystem::path SettingsFolder(std::optional<quillox::TemporaryFolder>& runFolder) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::filesystem::path(config) / "Voxmarra";
  runFolder.emplace("quillox-sim-");
  std::cerr << "quillox-sim: XDG_CONFIG_HOME is not set; the settings of this run live in "
            << runFolder->path().string() << ", removed at the end\n";
  return runFolder->path() / "Voxmarra";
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
    std::optional<quillox::TemporaryFolder> runFolder;
    quillox::FileSettingsStorage storage(SettingsFolder(runFolder));
    std::istream& in = argc > 1 ? static_cast<std::istream&>(script) : std::cin;
    const std::filesystem::path scriptFolder =
        argc > 1 ? std::filesystem::path(argv[1]).parent_path() : std::filesystem::path();
    return quillox::RunSimScript(in, std::cout, std::cerr, storage, scriptFolder);
  } catch (const std::exception& error) {
    std::cerr << "quillox-sim: " << error.what() << "\n";
    return 1;
  }
}
