// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file in the browser: the same file, with its atomic save and its merge, in a
// folder the browser keeps in IndexedDB; every save is written through to the browser's storage
// at once, so a reload or another tab finds it.
#include <memory>

#include "platform/api/settings_storage.h"

namespace quillox {

class KeptSettingsStorage : public SettingsStorage {
 public:
  // `store` writes the folder through to the browser, false when that failed; `refused` is told
  // once, at the first such failure.
  KeptSettingsStorage(std::unique_ptr<SettingsStorage> file, std::function<bool()> store,
                      std::function<void()> refused)
      : file_(std::move(file)), store_(std::move(store)), refused_(std::move(refused)) {}

  StoredText Read() override { return file_->Read(); }
  bool Update(const Edit& edit, std::string& error) override {
    return Kept(file_->Update(edit, error));
  }
  bool KeepBackup(std::string_view text, std::string& error) override {
    return Kept(file_->KeepBackup(text, error));
  }

 private:
  // The save itself succeeded in the page's memory either way; the browser refusing to keep it
  // is told to the player, not to the game, which cannot do better.
  bool Kept(bool saved) {
    if (saved && !store_() && !told_) {
      told_ = true;
      refused_();
    }
    return saved;
  }

  std::unique_ptr<SettingsStorage> file_;
  std::function<bool()> store_;
  std::function<void()> refused_;
  bool told_ = false;
};

}  // namespace quillox
