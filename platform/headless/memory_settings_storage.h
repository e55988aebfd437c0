#pragma once
// A settings file kept in memory, for tests and scenarios that must not touch a real one.
#include "platform/api/settings_storage.h"

namespace quillox {

class MemorySettingsStorage : public SettingsStorage {
 public:
  MemorySettingsStorage() = default;
  explicit MemorySettingsStorage(std::string text) : text(std::move(text)) {}

  std::optional<std::string> Read() override { return text; }
  bool Replace(std::string_view newText, std::string& /*error*/) override {
    text = std::string(newText);
    ++writes;
    return true;
  }

  std::optional<std::string> text;  // nothing: no file yet
  int writes = 0;
};

}  // namespace quillox
