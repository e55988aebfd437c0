// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game keeps its one file between runs: the settings and the high-score table, as
// text. The window keeps it in the user's configuration folder; tests keep it in memory.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillox {

// What reading the stored file found.
struct StoredText {
  enum class Kind : uint8_t {
    kMissing,     // no file yet
    kText,        // `text` holds it
    kUnreadable,  // something is there that must not be read or written over: `problem` says why
  };
  Kind kind = Kind::kMissing;
  std::string text;
  std::string problem;
};

class SettingsStorage {
 public:
  virtual ~SettingsStorage() = default;

  virtual StoredText Read() = 0;

  // Makes the new text from the stored one and stores it, while other copies of the game wait
  // for their own turn: `edit` sees what is stored right now and returns the new text, or
  // nothing to leave the file as it is. Other copies are kept waiting only a short time: when
  // one of them (or any program) holds the file longer, `edit` is told so and the file is
  // replaced all the same. The file is replaced as one step: a crash leaves the old text or the
  // new one, never half of one. Returns false with a reason in `error` when the new text could
  // not be stored (the old one is kept).
  enum class Turn : uint8_t {
    kExclusive,  // no other copy changes the file until the new text is stored
    kUnlocked,   // the file is held elsewhere: what is stored may change meanwhile
  };
  using Edit = std::function<std::optional<std::string>(const StoredText& stored, Turn turn)>;
  virtual bool Update(const Edit& edit, std::string& error) = 0;

  // Keeps `text` beside the file as its backup, replacing an older backup.
  virtual bool KeepBackup(std::string_view text, std::string& error) = 0;
};

}  // namespace quillox
