#include "platform/common/file_settings_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quillox {
namespace {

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

std::filesystem::path DefaultConfigFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::filesystem::path(config) / "Voxmarra";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = (home != nullptr && home[0] != '\0') ? home : ".";
  return base / ".config" / "Voxmarra";
}

FileSettingsStorage::FileSettingsStorage(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / "Quillox.ini") {}

std::optional<std::string> FileSettingsStorage::Read() {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  std::ifstream in(file_, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool FileSettingsStorage::Replace(std::string_view text, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string temp = (folder_ / "Quillox.ini.XXXXXX").string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error =
        std::string("cannot create a file in ") + folder_.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = WriteWhole(fd, text) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), file_.c_str()) != 0) {
    error = std::string("cannot write ") + file_.string() + ": " +
            std::strerror(written ? errno : savedErrno);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself must reach the disk too, or a crash could bring back the old name.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace quillox
