// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/file_level_shelf.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "frontends/common/player_data_files.h"
#include "frontends/common/private_folders.h"
#include "frontends/common/replace_file.h"
#include "frontends/common/small_file.h"

namespace quillox {
namespace {

// Gathers level packs from up to three places into one list and saves the player's own. List reads
// the command line's file, then the shipped folder, then the player's, passing each file through
// ReadShelfFile, which keeps a failed read as an entry with its reason. Save writes only into the
// player's folder, and needs one to have been found. OpenPlayerShelf works out the folders from
// the running program's place and the environment.
constexpr std::string_view kPackExtension = ".txt";
const std::filesystem::path kShippedBelowPrefix = "share/games/quillox/levels";

// Every *.txt in `folder` in the order of their names; nothing when the folder is missing.
std::vector<std::filesystem::path> PackFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code given, a folder that can't be opened yields an end iterator instead of
  // throwing, so the loop is skipped.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == kPackExtension) files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting keeps the list the same from one run to the
  // next.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::optional<std::filesystem::path> PlayerLevelsFolderFrom(const char* xdgDataHome,
                                                            const char* home) {
  return PlayerDataFolderFrom(xdgDataHome, home, "levels");
}

std::filesystem::path ShippedLevelsFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path name = programFolder.filename();
  // The last folder name decides: /usr/games gives /usr/share/games/quillox/levels, while
  // /work/build gives /work/build/share/games/quillox/levels.
  if (name == "bin" || name == "games") return programFolder.parent_path() / kShippedBelowPrefix;
  return programFolder / kShippedBelowPrefix;
}

ShelfFile ReadShelfFile(const std::filesystem::path& file, std::string shownPath,
                        PackOrigin origin) {
  ShelfFile read{std::move(shownPath), origin, ReadSmallRegularFile(file, kMaxShelfFileBytes)};
  // A reference into `read`, so the rewording below changes what is returned.
  StoredText& content = read.content;
  if (content.kind == StoredText::Kind::kMissing) {
    // A missing file becomes an unreadable one with a reason, so a mistyped command line path
    // still gets its line in the list.
    content = {StoredText::Kind::kUnreadable, {}, "no such file"};
  } else if (content.kind == StoredText::Kind::kUnreadable) {
    // The reader names the file; the list names it already.
    const std::string prefix = file.string() + ": ";
    if (content.problem.compare(0, prefix.size(), prefix) == 0)
      content.problem.erase(0, prefix.size());
    // Matches only at the start of the reason, so the file's name must be cut off first. The short
    // wording is fixed text and has to be changed along with kMaxShelfFileBytes.
    if (content.problem.find("is larger than") == 0) content.problem = "over 1 MiB";
  }
  return read;
}

FileLevelShelf::FileLevelShelf(std::filesystem::path shippedFolder,
                               std::optional<std::filesystem::path> playerFolder,
                               std::optional<std::filesystem::path> commandLineFile)
    : shippedFolder_(std::move(shippedFolder)),
      playerFolder_(std::move(playerFolder)),
      commandLineFile_(std::move(commandLineFile)) {}

std::vector<ShelfFile> FileLevelShelf::List() {
  std::vector<ShelfFile> files;
  // Taken whatever its extension, unlike the folders' files, which PackFiles filters.
  if (commandLineFile_) {
    files.push_back(
        ReadShelfFile(*commandLineFile_, commandLineFile_->string(), PackOrigin::kCommandLine));
  }
  for (const auto& file : PackFiles(shippedFolder_))
    files.push_back(ReadShelfFile(file, file.string(), PackOrigin::kShipped));
  if (playerFolder_) {
    for (const auto& file : PackFiles(*playerFolder_))
      files.push_back(ReadShelfFile(file, file.string(), PackOrigin::kPlayer));
  }
  return files;
}

bool FileLevelShelf::Save(std::string_view fileName, std::string_view text, std::string& savedPath,
                          std::string& error) {
  // Checked before anything touches the disk: a refused name creates no folder, and a name without
  // '/' keeps the target directly inside the player's folder.
  if (!PlainTextFileName(fileName)) {
    // Built apart and moved in: gcc 12 warns falsely about a literal put into a string that is
    // then appended to, in an optimised build.
    std::string reason = "'";
    reason.append(fileName).append("' is not a plain file name ending in .txt");
    error = std::move(reason);
    return false;
  }
  if (!playerFolder_) {
    error = "neither XDG_DATA_HOME nor HOME names an absolute folder";
    return false;
  }
  if (!MakePrivateFolders(*playerFolder_, error)) return false;
  const std::filesystem::path target = *playerFolder_ / std::string(fileName);
  if (!ReplaceFile(target, text, error)) return false;
  // Set only once the file is in place; on the failing paths above, savedPath keeps its old value.
  savedPath = target.string();
  return true;
}

FileLevelShelf OpenPlayerShelf(std::optional<std::filesystem::path> commandLineFile) {
  std::error_code error;
  // On Linux this link leads to the running program's file. If it can't be read the path is empty,
  // and PackFiles then finds no shipped packs.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the program's place there is no shipped folder to find: never one below the
  // current folder.
  return FileLevelShelf(program.empty() ? program : ShippedLevelsFolder(program.parent_path()),
                        PlayerLevelsFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
                        std::move(commandLineFile));
}

}  // namespace quillox
