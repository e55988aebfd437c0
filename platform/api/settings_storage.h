#pragma once
// Where the game keeps its one file between runs: the settings and the high-score table, as
// text. The window keeps it in the user's configuration folder; tests keep it in memory.
#include <optional>
#include <string>
#include <string_view>

namespace quillox {

class SettingsStorage {
 public:
  virtual ~SettingsStorage() = default;
  // The stored text; nothing when there is none yet.
  virtual std::optional<std::string> Read() = 0;
  // Replaces the stored text as one step: a crash leaves the old text or the new one, never half
  // of one. Returns false with a reason in `error`, the old text kept.
  virtual bool Replace(std::string_view text, std::string& error) = 0;
};

}  // namespace quillox
