// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file on disk: Quillox.ini in the game's configuration folder.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/api/settings_storage.h"

namespace quillox {

// $XDG_CONFIG_HOME/Voxmarra, or $HOME/.config/Voxmarra when that is unset or not absolute;
// nothing when neither names an absolute folder (the game then keeps no file at all rather than
// one in whatever folder it was started from).
std::optional<std::filesystem::path> DefaultConfigFolder();
// The same from the two variables' values (null when unset).
std::optional<std::filesystem::path> ConfigFolderFrom(const char* xdgConfigHome, const char* home);

// No settings file holds more than a few hundred bytes; anything bigger is not ours to read.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// How long a save waits for the lock before it goes ahead without it: far longer than any save
// takes, short enough that a lock held by a stopped program never freezes the game for long.
inline constexpr std::chrono::seconds kLongestLockWait{2};

class FileSettingsStorage : public SettingsStorage {
 public:
  // The file Quillox.ini in `folder`. The folders that are missing are made, readable by the
  // player alone, when the file is first read or written.
  explicit FileSettingsStorage(std::filesystem::path folder);

  // Reads only a regular file of a settings file's size; anything else at that name (a folder, a
  // pipe, a device, an unreadable or huge file) is reported unreadable, never read.
  StoredText Read() override;
  // Holds an exclusive lock on Quillox.ini.lock beside the file (every copy of the game takes it)
  // while it reads the stored text, edits it and writes the new text beside the old file,
  // flushes it to disk and renames it over the old one. Holding the lock, it first removes the
  // temporary files that saves killed halfway left. A lock not had within kLongestLockWait is
  // given up and the edit told so; a link at the lock's name fails the save, never followed.
  bool Update(const Edit& edit, std::string& error) override;
  // Quillox.ini.bak, written the same safe way.
  bool KeepBackup(std::string_view text, std::string& error) override;

  const std::filesystem::path& FilePath() const { return file_; }
  std::filesystem::path BackupPath() const { return folder_ / "Quillox.ini.bak"; }
  std::filesystem::path LockPath() const { return folder_ / "Quillox.ini.lock"; }

 private:
  bool MakeFolder(std::string& error) const;
  // Waits for the lock on the open lock file `lock`, at most kLongestLockWait.
  std::optional<Turn> TakeTurn(int lock, std::string& error) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
};

// For a run without a configuration folder: nothing is stored, nothing is read, and saves do
// nothing (the player was told once, at start-up).
class NoSettingsStorage : public SettingsStorage {
 public:
  StoredText Read() override { return {}; }
  bool Update(const Edit& /*edit*/, std::string& /*error*/) override { return true; }
  bool KeepBackup(std::string_view /*text*/, std::string& /*error*/) override { return true; }
};

// The storage of a player's run: the file in DefaultConfigFolder(), or, without a folder, a
// storage that keeps nothing, with the reason written once to standard error.
std::unique_ptr<SettingsStorage> OpenPlayerSettings();

}  // namespace quillox
