// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of the simulator's own for one run, removed with everything in it when the run ends:
// at the end of the program, and when it is interrupted, terminated or loses its terminal
// (SIGINT, SIGTERM, SIGHUP, unless the program was started with them ignored). Only a SIGKILL
// leaves it behind.
#include <filesystem>
#include <string>

namespace quillox {

class TemporaryFolder {
 public:
  // Makes a fresh folder named `prefix`XXXXXX in the system's temporary folder; throws when it
  // cannot. From then on the three signals end the program by way of the folder's removal.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quillox
