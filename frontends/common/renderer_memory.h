// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game remembers between two starts of the desktop's OpenGL: whether it runs on the CPU,
// on which desktop, and the files of the driver that said so (each file's size and time of
// change). Asking OpenGL takes longer than all the rest of the start-up; the kept answer is used
// only for the same desktop while every one of those files is as it was, so a new driver, or
// another one chosen for that desktop, is asked anew.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillox {

struct DriverFile {
  std::string path;
  int64_t changedNs = 0;  // the time of its last change
  int64_t bytes = 0;
  bool operator==(const DriverFile&) const = default;
};

struct RendererMemory {
  bool software = true;
  std::string desktop;
  std::vector<DriverFile> driverFiles;
};

// $XDG_CACHE_HOME/Quillox, or $HOME/.cache/Quillox when that is unset or not absolute; nothing when
// neither names an absolute folder.
std::optional<std::filesystem::path> CacheFolderFrom(const char* xdgCacheHome, const char* home);
std::optional<std::filesystem::path> DefaultCacheFolder();

// The desktop as far as it is known before SDL starts: the display variables' values (null when
// unset).
std::string DesktopFrom(const char* sdlVideoDriver, const char* waylandDisplay,
                        const char* display);
std::string CurrentDesktop();

// The file as it is on disk now; nothing when it is missing or not a regular file.
std::optional<DriverFile> DriverFileNow(const std::string& path);

std::string WriteRendererMemory(const RendererMemory& memory);
// Nothing for a text that is not one whole answer as WriteRendererMemory writes it: a file cut
// short by a stopped write, or edited, is no answer.
std::optional<RendererMemory> ReadRendererMemory(std::string_view text);
// Whether the kept answer holds on `desktop` now: the same desktop, and every driver file
// unchanged.
bool StillHolds(const RendererMemory& memory, std::string_view desktop);

// The file in the cache folder: its answer, if it has one that can be read.
std::optional<RendererMemory> LoadRendererMemory(const std::filesystem::path& folder);
// Replaces the file; a write that fails leaves no answer, never a wrong one.
void StoreRendererMemory(const std::filesystem::path& folder, const RendererMemory& memory);

}  // namespace quillox
