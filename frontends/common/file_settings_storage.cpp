// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/file_settings_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

#include "frontends/common/file_descriptor.h"
#include "frontends/common/private_folders.h"
#include "frontends/common/replace_file.h"
#include "frontends/common/small_file.h"

namespace quillox {
namespace {

// Keeps the player's settings text in one file and lets several running copies of the game save to
// it in turn. A save makes the folder, opens and checks the lock file, waits a bounded time for
// its turn, then hands the stored text to the caller's edit and replaces the file with what comes
// back. Reading takes no lock. Without a usable folder in the environment, a storage that keeps
// nothing stands in.
constexpr std::string_view kFileName = "Quillox.ini";

std::string Reason(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

// Reads errno, so it must be called straight after the failed open, before another call can change
// it.
std::string OpenError(const std::filesystem::path& path) {
  // Linux says ELOOP for a link met with O_NOFOLLOW, whatever it points at.
  if (errno == ELOOP) return Reason(path, "is a symbolic link, which a save does not follow");
  return Reason(path, std::strerror(errno));
}

// The name of a temporary file a save of `target` makes: "Quillox.ini.a8Zq0B".
bool IsTemporaryOf(std::string_view name, std::string_view target) {
  // The length test also keeps the index of the dot in range. It spares our own neighbours:
  // "Quillox.ini.lock" and "Quillox.ini.bak" have four and three letters after the dot, not the
  // six of "a8Zq0B".
  if (name.size() != target.size() + 1 + kTemporarySuffix.size()) return false;
  if (name.substr(0, target.size()) != target || name[target.size()] != '.') return false;
  const std::string_view suffix = name.substr(target.size() + 1);
  return std::all_of(suffix.begin(), suffix.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// Removes what saves killed halfway left behind: regular files named as our temporary files
// whose writer is gone (a live writer holds a lock on its file).
void RemoveLeftovers(const std::filesystem::path& folder, const std::filesystem::path& backup) {
  // The error code makes a folder that cannot be opened an empty walk instead of an exception;
  // clearing up is optional and never fails a save.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!IsTemporaryOf(name, kFileName) && !IsTemporaryOf(name, backup.filename().string())) {
      continue;
    }
    const FileDescriptor fd(
        ::open(entry.path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    // The type is checked on the open descriptor, not the name, so the file examined is the one
    // locked below.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    // Without LOCK_NB this would wait for a live writer; a busy lock means its file is still in
    // use and stays.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
  }
}

}  // namespace

std::optional<std::filesystem::path> DefaultConfigFolder() {
  return ConfigFolderFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// An empty variable fails the test for '/' just as a relative one does: "" and "/home/player" give
// /home/player/.config/Voxmarra.
std::optional<std::filesystem::path> ConfigFolderFrom(const char* config, const char* home) {
  if (config != nullptr && config[0] == '/') return std::filesystem::path(config) / "Voxmarra";
  if (home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".config" / "Voxmarra";
  }
  return std::nullopt;
}

// file_ is built from folder_, so the class must go on declaring folder_ first.
FileSettingsStorage::FileSettingsStorage(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {}

bool FileSettingsStorage::MakeFolder(std::string& error) const {
  return MakePrivateFolders(folder_, error);
}

StoredText FileSettingsStorage::Read() {
  std::string ignored;
  // A failure here is dropped because the read below gives the caller its own result.
  MakeFolder(ignored);
  return ReadSmallRegularFile(file_, kMaxSettingsFileBytes);
}

std::optional<SettingsStorage::Turn> FileSettingsStorage::TakeTurn(int lock,
                                                                   std::string& error) const {
  // The steady clock keeps the wait the same length when the system time is changed.
  const auto giveUp = std::chrono::steady_clock::now() + kLongestLockWait;
  while (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
    // EWOULDBLOCK means another holder and EINTR a signal; both are tried again every 10 ms until
    // the time is up. Other errors would not pass by waiting.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      error = Reason(LockPath(), std::string("cannot lock: ") + std::strerror(errno));
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= giveUp) return Turn::kUnlocked;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return Turn::kExclusive;
}

bool FileSettingsStorage::Update(const Edit& edit, std::string& error) {
  if (!MakeFolder(error)) return false;
  // The lock has a file of its own because each save renames a new file over the settings: a lock
  // on the old one would not hold back whoever opens the new one.
  const std::filesystem::path lockPath = LockPath();
  // Never through a link: whoever planted one must not make us create or lock a file elsewhere.
  const FileDescriptor lock(::open(
      lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
  if (lock.get() < 0) {
    error = OpenError(lockPath);
    return false;
  }
  struct stat info {};
  if (::fstat(lock.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = Reason(lockPath, "is not a regular file");
    return false;
  }
  const std::optional<Turn> turn = TakeTurn(lock.get(), error);
  if (!turn) return false;
  // Only under the lock: without it another copy may be in the middle of its own save.
  if (*turn == Turn::kExclusive) RemoveLeftovers(folder_, BackupPath());
  const std::optional<std::string> text =
      edit(ReadSmallRegularFile(file_, kMaxSettingsFileBytes), *turn);
  // No text from the edit means there is nothing to write, which counts as success.
  return !text || ReplaceFile(file_, *text, error);
}

std::unique_ptr<SettingsStorage> OpenPlayerSettings() {
  if (const auto folder = DefaultConfigFolder()) {
    return std::make_unique<FileSettingsStorage>(*folder);
  }
  std::cerr << "Quillox: neither XDG_CONFIG_HOME nor HOME names an absolute folder; playing with "
               "the default settings and saving nothing\n";
  return std::make_unique<NoSettingsStorage>();
}

bool FileSettingsStorage::KeepBackup(std::string_view text, std::string& error) {
  // Takes no lock, so a call from inside an edit does not wait for the one Update holds.
  return MakeFolder(error) && ReplaceFile(BackupPath(), text, error);
}

}  // namespace quillox
