// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file kept in memory, for tests and scenarios that must not touch a real one.
#include "platform/api/settings_storage.h"

namespace quillox {

class MemorySettingsStorage : public SettingsStorage {
 public:
  MemorySettingsStorage() = default;
  explicit MemorySettingsStorage(std::string text) : text(std::move(text)) {}

  StoredText Read() override {
    if (unreadable) return {StoredText::Kind::kUnreadable, {}, *unreadable};
    if (!text) return {};
    return {StoredText::Kind::kText, *text, {}};
  }

  bool Update(const Edit& edit, std::string& /*error*/) override {
    std::optional<std::string> newText = edit(Read(), Turn::kExclusive);
    if (!newText) return true;
    text = std::move(newText);
    ++writes;
    return true;
  }

  bool KeepBackup(std::string_view backupText, std::string& /*error*/) override {
    backup = std::string(backupText);
    return true;
  }

  std::optional<std::string> text;        // nothing: no file yet
  std::optional<std::string> unreadable;  // set: the file is there but cannot be read, for this
  std::optional<std::string> backup;
  int writes = 0;
};

}  // namespace quillox
