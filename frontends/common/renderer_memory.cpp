// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/renderer_memory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "frontends/common/file_descriptor.h"
#include "frontends/common/private_folders.h"
#include "frontends/common/small_file.h"

namespace quillox {
namespace {

// Keeps the last answer about the OpenGL renderer as a small text file in the cache folder.
// StoreRendererMemory writes the text that WriteRendererMemory builds, and LoadRendererMemory
// passes it back through ReadRendererMemory, which accepts only that form. StillHolds then
// compares a loaded answer with the current desktop text and with the driver files on disk.
// Failures carry no reason: loading gives nothing and storing just returns.
constexpr std::string_view kFileName = "renderer";
// The reader demands this heading byte for byte, so a change of wording turns files stored earlier
// into no answer.
constexpr std::string_view kHeading =
    "# Whether OpenGL runs on the CPU here, as Quillox last found it; it asks again on every "
    "start\n";
// A driver is a few dozen files at most, each named in a line.
constexpr std::size_t kMaxFileBytes = 64 << 10;

// Unset and set-but-empty variables give the same text, so the two count as the same desktop.
std::string_view Value(const char* variable) {
  return variable ? std::string_view(variable) : std::string_view();
}

// Splits off the text up to the first space.
std::string_view Word(std::string_view& line) {
  // With no space left, the whole line is the word and the rest becomes empty. Three calls on
  // "driver-file 5 9 /a b" leave "/a b", which is why the path stands last and may hold spaces.
  const std::size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  return word;
}

std::optional<int64_t> Number(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x", an empty field, a negative or an overflowing value
  // gives nothing.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::filesystem::path> CacheFolderFrom(const char* xdgCacheHome, const char* home) {
  if (xdgCacheHome != nullptr && xdgCacheHome[0] == '/') {
    return std::filesystem::path(xdgCacheHome) / "Quillox";
  }
  if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".cache" / "Quillox";
  return std::nullopt;
}

std::optional<std::filesystem::path> DefaultCacheFolder() {
  return CacheFolderFrom(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
}

std::string DesktopFrom(const char* sdlVideoDriver, const char* waylandDisplay,
                        const char* display) {
  // With only DISPLAY set, to ":0", the result is "SDL_VIDEODRIVER= WAYLAND_DISPLAY= DISPLAY=:0".
  std::string desktop = "SDL_VIDEODRIVER=";
  desktop += Value(sdlVideoDriver);
  desktop += " WAYLAND_DISPLAY=";
  desktop += Value(waylandDisplay);
  desktop += " DISPLAY=";
  desktop += Value(display);
  // A line of its own in the file, whatever the variables hold.
  for (char& c : desktop) {
    if (c == '\n') c = ' ';
  }
  return desktop;
}

std::string CurrentDesktop() {
  return DesktopFrom(std::getenv("SDL_VIDEODRIVER"), std::getenv("WAYLAND_DISPLAY"),
                     std::getenv("DISPLAY"));
}

std::optional<DriverFile> DriverFileNow(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Seconds are widened to 64 bits before they are multiplied; 2 s and 5 ns give 2000000005.
  const int64_t changedNs =
      static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  return DriverFile{path, changedNs, static_cast<int64_t>(info.st_size)};
}

std::string WriteRendererMemory(const RendererMemory& memory) {
  std::string text(kHeading);
  text += "desktop " + memory.desktop + "\n";
  for (const DriverFile& file : memory.driverFiles) {
    text += "driver-file " + std::to_string(file.changedNs) + " " + std::to_string(file.bytes) +
            " " + file.path + "\n";
  }
  // Last, so that a file cut short has none.
  text += memory.software ? "renderer software\n" : "renderer accelerated\n";
  return text;
}

std::optional<RendererMemory> ReadRendererMemory(std::string_view text) {
  if (!text.starts_with(kHeading)) return std::nullopt;
  text.remove_prefix(kHeading.size());
  RendererMemory memory;
  bool desktop = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    const std::string_view key = Word(line);
    // A second desktop line fails this test and ends in the refusal below.
    if (key == "desktop" && !desktop) {
      memory.desktop = line;
      desktop = true;
    } else if (key == "driver-file") {
      // Each Word call shortens the line, so the time must be taken before the size; what remains
      // is the path.
      const auto changedNs = Number(Word(line));
      const auto bytes = Number(Word(line));
      if (!changedNs || !bytes || !line.starts_with('/')) return std::nullopt;
      memory.driverFiles.push_back({std::string(line), *changedNs, *bytes});
    } else if (key == "renderer" && desktop && text.empty() &&
               (line == "software" || line == "accelerated")) {
      // Reached only after a desktop line and with no text left, so anything after the renderer
      // line spoils the whole answer.
      memory.software = line == "software";
      return memory;
    } else {
      return std::nullopt;
    }
  }
  // The lines ran out before a renderer line came.
  return std::nullopt;
}

bool StillHolds(const RendererMemory& memory, std::string_view desktop) {
  // An answer that names no driver files never holds, since nothing could then show a change of
  // driver.
  if (memory.desktop != desktop || memory.driverFiles.empty()) return false;
  for (const DriverFile& file : memory.driverFiles) {
    // A file that has gone gives nullopt, which equals no DriverFile, so a removed driver counts
    // as changed.
    if (DriverFileNow(file.path) != file) return false;
  }
  return true;
}

std::optional<RendererMemory> LoadRendererMemory(const std::filesystem::path& folder) {
  const StoredText stored = ReadSmallRegularFile(folder / kFileName, kMaxFileBytes);
  // A file that is missing, too big or unreadable is treated alike, and the reason is dropped.
  if (stored.kind != StoredText::Kind::kText) return std::nullopt;
  return ReadRendererMemory(stored.text);
}

void StoreRendererMemory(const std::filesystem::path& folder, const RendererMemory& memory) {
  std::string ignored;
  if (!MakePrivateFolders(folder, ignored)) return;
  const std::filesystem::path file = folder / kFileName;
  // Never through a link: whoever planted one must not make the game write elsewhere.
  const FileDescriptor fd(::open(
      file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
  struct stat info {};
  // The check is made on the opened descriptor, so it concerns the very file that is written
  // below.
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  const std::string text = WriteRendererMemory(memory);
  // The old text is cleared only here, not by O_TRUNC at opening, so it stays until the file has
  // passed the check and the new text is ready.
  if (::ftruncate(fd.get(), 0) != 0) return;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd.get(), text.data() + done, text.size() - done);
    // A signal that interrupts the write before any byte went out means another try; a partial
    // write goes on from `done`.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Cut short, the file reads as no answer (ReadRendererMemory).
}

}  // namespace quillox
