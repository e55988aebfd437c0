// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "frontends/common/file_descriptor.h"

namespace quillox {
namespace {

std::string Reason(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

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

}  // namespace

bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& error) {
  const std::filesystem::path folder = target.parent_path();
  std::string temp = target.string() + "." + std::string(kTemporarySuffix);
  // mkostemp creates the file with O_EXCL, so a link planted at the name is never followed.
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = Reason(folder, std::string("cannot create a file: ") + std::strerror(errno));
    return false;
  }
  // Locked for as long as it lives, so that a save cleaning up knows it is not a leftover. The
  // file is new: no one else holds it.
  ::flock(fd, LOCK_EX | LOCK_NB);
  const bool written = WriteWhole(fd, text) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
    error =
        Reason(target, std::string("cannot write: ") + std::strerror(written ? errno : savedErrno));
    ::unlink(temp.c_str());
    ::close(fd);
    return false;
  }
  ::close(fd);
  // The rename itself must reach the disk too, or a crash could bring back the old name.
  const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

}  // namespace quillox
