// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/file_replay_shelf.h"

#include <algorithm>
#include <system_error>

#include "frontends/common/player_data_files.h"
#include "frontends/common/private_folders.h"
#include "frontends/common/replace_file.h"
#include "frontends/common/small_file.h"

namespace quillox {
namespace {

// Built apart and moved out: gcc 12 warns falsely about a literal put into a string that is then
// appended to, in an optimised build.
std::string NotPlainReason(std::string_view name) {
  std::string reason = "'";
  reason.append(name).append("' is not a plain file name ending in .txt");
  return reason;
}

}  // namespace

std::optional<std::filesystem::path> PlayerReplaysFolderFrom(const char* xdgDataHome,
                                                             const char* home) {
  return PlayerDataFolderFrom(xdgDataHome, home, "replays");
}

FileReplayShelf::FileReplayShelf(std::optional<std::filesystem::path> folder)
    : folder_(std::move(folder)) {}

std::vector<std::string> FileReplayShelf::List() {
  std::vector<std::string> names;
  if (!folder_) return names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*folder_, error)) {
    // Only what Read and Remove take: a hidden file or a folder is no replay of ours.
    std::string name = entry.path().filename().string();
    std::error_code typeError;
    if (PlainTextFileName(name) && entry.is_regular_file(typeError))
      names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

StoredText FileReplayShelf::Read(std::string_view name) {
  if (!folder_) return {};
  if (!PlainTextFileName(name)) return {StoredText::Kind::kUnreadable, {}, NotPlainReason(name)};
  return ReadSmallRegularFile(*folder_ / std::string(name), kMaxReplayShelfBytes);
}

bool FileReplayShelf::Save(std::string_view name, std::string_view text, std::string& error) {
  if (!PlainTextFileName(name)) {
    error = NotPlainReason(name);
    return false;
  }
  if (!folder_) {
    error = "neither XDG_DATA_HOME nor HOME names an absolute folder";
    return false;
  }
  if (!MakePrivateFolders(*folder_, error)) return false;
  return ReplaceFile(*folder_ / std::string(name), text, error);
}

void FileReplayShelf::Remove(std::string_view name) {
  if (!folder_ || !PlainTextFileName(name)) return;
  // One already gone, or one that cannot go, leaves nothing for the game to do.
  std::error_code error;
  std::filesystem::remove(*folder_ / std::string(name), error);
}

}  // namespace quillox
