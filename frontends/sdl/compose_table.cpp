// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/compose_table.h"

#include <cstdlib>

namespace quillox {
namespace {

// Xlib's name for the file that replaces the locale's table; an empty file is an empty table.
constexpr const char* kComposeFileVariable = "XCOMPOSEFILE";

}  // namespace

EmptyComposeTable::EmptyComposeTable() {
  if (const char* file = std::getenv(kComposeFileVariable)) playersFile_ = file;
  setenv(kComposeFileVariable, "/dev/null", 1);
}

EmptyComposeTable::~EmptyComposeTable() {
  if (playersFile_) {
    setenv(kComposeFileVariable, playersFile_->c_str(), 1);
  } else {
    unsetenv(kComposeFileVariable);
  }
}

}  // namespace quillox
