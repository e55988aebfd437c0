/*
 * Turns the settings file into a map of names and values and back. Reading loads the whole file
 * and hands its text to ParseSettingsSection, which needs no file of its own; writing builds the
 * complete text first and swaps it in through a temporary file. The store holds just the two paths
 * set at construction, so each read sees what is on disk at that moment.
 */
#include "screens/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quillox {
namespace {

constexpr std::string_view kSection = "quillox";

// Changes ASCII letters alone, whatever the locale, so the bytes of UTF-8 letters pass through
// intact.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool WriteWhole(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // write may take part of the text or be interrupted by a signal, so the loop goes on from
    // `done` until all of it is written.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / "Quillox.ini") {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::filesystem::path SettingsStore::DefaultFolder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return std::filesystem::path(config) / "Voxmarra";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = (home != nullptr && home[0] != '\0') ? home : ".";
  return base / ".config" / "Voxmarra";
}

std::map<std::string, std::string> ParseSettingsSection(std::string_view text) {
  std::map<std::string, std::string> values;
  bool inSection = false;
  std::size_t start = 0;
  // With `<=` a last line without a newline is still read: for "a=1", end is 3, start becomes 4
  // and the loop stops.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.front() == '[') {
      const std::size_t close = line.find(']');
      // Another section's heading, or one without "]", ends the section; a second "[Quillox]"
      // further down resumes it.
      inSection = close != std::string_view::npos && Lower(line.substr(1, close - 1)) == kSection;
      continue;
    }
    const std::size_t equals = line.find('=');
    // Splitting at the first "=" lets a value contain more of them: "a=b=c" gives "b=c" for "a". A
    // line with no name is skipped.
    if (!inSection || equals == std::string_view::npos || equals == 0) continue;
    values[Lower(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  return values;
}

std::map<std::string, std::string> SettingsStore::ReadSection() const {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return {};
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseSettingsSection(text);
}

bool SettingsStore::WriteSection(const std::vector<std::pair<std::string, std::string>>& values,
                                 std::string& error) const {
  std::string text = "[Quillox]\n";
  for (const auto& [name, value] : values)
    text += name + "=" + value + "\n";

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  // The temporary file shares the folder because rename cannot cross file systems; mkstemp puts
  // the real name into `temp`.
  std::string temp = (folder_ / "Quillox.ini.XXXXXX").string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error =
        std::string("cannot create a file in ") + folder_.string() + ": " + std::strerror(errno);
    return false;
  }
  const bool written = WriteWhole(fd, text) && ::fsync(fd) == 0;
  // Saved before close, which may change errno.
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
