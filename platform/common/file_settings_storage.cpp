// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/file_settings_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace quillox {
namespace {

// Closes a descriptor when it goes out of scope; closing also drops a lock held through it.
class FileDescriptor {
 public:
  // Takes ownership of `fd`; the result of a failed open (-1) is accepted too, and is then never
  // closed.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same number twice, and the second close could hit a file opened in
  // between.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string Reason(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

StoredText Unreadable(std::string problem) {
  return {StoredText::Kind::kUnreadable, {}, std::move(problem)};
}

// Tells apart a file that is absent (kMissing, safe to create) from one that is there but cannot
// be used (kUnreadable, which callers must leave alone). The size is checked before and during the
// read.
StoredText ReadStored(const std::filesystem::path& file) {
  // Non-blocking, so that a pipe at the file's name cannot stall the game before fstat tells
  // what it is.
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    // A default StoredText has the kind kMissing. A missing folder gives ENOENT as well, so it
    // also reads as "no file yet".
    if (errno == ENOENT) return {};
    return Unreadable(Reason(file, std::strerror(errno)));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Unreadable(Reason(file, std::strerror(errno)));
  if (!S_ISREG(info.st_mode)) return Unreadable(Reason(file, "is not a regular file"));
  if (static_cast<std::size_t>(info.st_size) > kMaxSettingsFileBytes) {
    return Unreadable(Reason(file, "is larger than any settings file"));
  }
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(Reason(file, std::strerror(errno)));
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // Checked again because the file may grow after fstat. The text passes the limit by at most
    // one buffer, 8192 bytes, before reading stops.
    if (text.size() > kMaxSettingsFileBytes) {
      return Unreadable(Reason(file, "is larger than any settings file"));
    }
  }
  return {StoredText::Kind::kText, std::move(text), {}};
}

// A write may take fewer bytes than asked, so the loop goes on from `done`: of 10000 bytes, if the
// first call takes 4096, the next offers the remaining 5904. An empty text succeeds without any
// write.
bool WriteWhole(int fd, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `text` to a new file beside `target`, flushes it and renames it over `target`.
bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& error) {
  const std::filesystem::path folder = target.parent_path();
  // The temporary file shares the target's folder, and so normally its file system, because rename
  // cannot move a file to another one. mkstemp fills in the X's in place, so `temp` then holds the
  // real name.
  std::string temp = target.string() + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = Reason(folder, std::string("cannot create a file: ") + std::strerror(errno));
    return false;
  }
  // The contents are flushed before the rename; otherwise a crash could leave the new name on a
  // file whose text never reached the disk.
  const bool written = WriteWhole(fd, text) && ::fsync(fd) == 0;
  // close may change errno, so the reason for a failed write is saved first.
  const int savedErrno = errno;
  ::close(fd);
  // rename is tried only after a complete write. That is why the message takes errno when
  // `written` is true and the saved value otherwise.
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
    error =
        Reason(target, std::string("cannot write: ") + std::strerror(written ? errno : savedErrno));
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself must reach the disk too, or a crash could bring back the old name.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The result is not checked: the new text is already in place under the target's name by now.
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

}  // namespace

std::optional<std::filesystem::path> DefaultConfigFolder() {
  return ConfigFolderFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// Only absolute paths count, so an empty or relative `config` falls through to `home`: "conf" and
// "/home/a" give a folder under /home/a/.config. With neither absolute there is no folder at all.
std::optional<std::filesystem::path> ConfigFolderFrom(const char* config, const char* home) {
  if (config != nullptr && config[0] == '/') return std::filesystem::path(config) / "Voxmarra";
  if (home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".config" / "Voxmarra";
  }
  return std::nullopt;
}

FileSettingsStorage::FileSettingsStorage(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / "Quillox.ini") {}

bool FileSettingsStorage::MakeFolder(std::string& error) const {
  std::filesystem::path made;
  // Goes down the path one part at a time, making what is missing: "/", "/home", "/home/a" and so
  // on. Folders that exist keep their permissions.
  for (const auto& part : folder_) {
    made /= part;
    struct stat info {};
    if (::stat(made.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
    // EEXIST is not an error here, since another copy of the game may have made the folder after
    // the stat above.
    if (::mkdir(made.c_str(), 0700) == 0) {
      ::chmod(made.c_str(), 0700);  // whatever the umask: the table is the player's own
    } else if (errno != EEXIST) {
      error = Reason(made, std::string("cannot make the folder: ") + std::strerror(errno));
      return false;
    }
  }
  return true;
}

// Takes no lock: writers rename a finished file into place, so a reader opens either the old text
// or the new one. A folder that cannot be made is not reported here.
StoredText FileSettingsStorage::Read() {
  std::string ignored;
  MakeFolder(ignored);
  return ReadStored(file_);
}

bool FileSettingsStorage::Update(const Edit& edit, std::string& error) {
  if (!MakeFolder(error)) return false;
  // The lock is taken on this path rather than through file_, because each update puts a different
  // file under that name and a lock on the old one would no longer hold off others. It is kept
  // until `lock` goes out of scope, after the new text is in place.
  const std::filesystem::path lockPath = LockPath();
  FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600));
  if (lock.get() < 0) {
    error = Reason(lockPath, std::strerror(errno));
    return false;
  }
  // A signal can interrupt the wait for the lock; only other errors give up.
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) {
      error = Reason(lockPath, std::string("cannot lock: ") + std::strerror(errno));
      return false;
    }
  }
  // Read under the lock, so no other copy that takes it can store a text between this read and the
  // replacement. An edit that returns nothing counts as success and leaves `error` untouched.
  const std::optional<std::string> text = edit(ReadStored(file_));
  return !text || ReplaceFile(file_, *text, error);
}

// The caller gets a storage object either way and need not test for null.
std::unique_ptr<SettingsStorage> OpenPlayerSettings() {
  if (const auto folder = DefaultConfigFolder()) {
    return std::make_unique<FileSettingsStorage>(*folder);
  }
  std::cerr << "Quillox: XDG_CONFIG_HOME ani HOME neudávají absolutní složku; hra poběží s "
               "výchozím nastavením a nic neuloží\n";
  return std::make_unique<NoSettingsStorage>();
}

// Takes no lock, so an edit running inside Update can call it without waiting for itself.
bool FileSettingsStorage::KeepBackup(std::string_view text, std::string& error) {
  return MakeFolder(error) && ReplaceFile(BackupPath(), text, error);
}

}  // namespace quillox
