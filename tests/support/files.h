// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's own files: written whole (with the folders above them) and read back whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quillox::test {

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Empty for a file that cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quillox::test
