// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "frontends/common/file_descriptor.h"

namespace quillox {
namespace {

StoredText Unreadable(const std::filesystem::path& file, std::string_view why) {
  return {StoredText::Kind::kUnreadable, {}, file.string() + ": " + std::string(why)};
}

}  // namespace

StoredText ReadSmallRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // Non-blocking, so that a pipe at the file's name cannot stall the game before fstat tells
  // what it is.
  const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    return Unreadable(file, std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Unreadable(file, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Unreadable(file, "is not a regular file");
  const std::string tooBig = "is larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<std::size_t>(info.st_size) > maxBytes) return Unreadable(file, tooBig);
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(file, std::strerror(errno));
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    // The file may grow while it is read.
    if (text.size() > maxBytes) return Unreadable(file, tooBig);
  }
  return {StoredText::Kind::kText, std::move(text), {}};
}

}  // namespace quillox
