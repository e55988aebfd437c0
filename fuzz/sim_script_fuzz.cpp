// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a simulator script: it runs, or stops with a complaint and its status, and never
// crashes the simulator or the game inside it. Scripts that would write files ("shot") or run
// for long (numbers of five digits or more, or a `run` without its MAX, which then allows 100000
// frames) are left out.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frontends/headless/memory_settings_storage.h"
#include "frontends/headless/sim_script.h"

namespace {

bool Acceptable(const std::string& script) {
  if (script.find("shot") != std::string::npos) return false;
  int digits = 0;
  for (char c : script) {
    digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
    if (digits > 4) return false;
  }
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string verb, ms, condition, max;
    if (words >> verb >> ms >> condition && verb == "run" && !(words >> max)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  if (!Acceptable(script)) return 0;
  quillox::MemorySettingsStorage storage;
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = quillox::RunSimScript(in, out, err, storage);
  if (status != quillox::kScriptDone && status != quillox::kScriptBad &&
      status != quillox::kScriptRunTooLong) {
    std::abort();
  }
  return 0;
}
