// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/level_pack.h"

#include <initializer_list>
#include <string>

#include "media/utf8.h"

namespace quillox {
namespace {

constexpr std::size_t kMaxLevelBricks = 255;
// Nine rows of fourteen cells cannot hold more bricks than a level may have, so the rows' limit
// keeps that rule too.
static_assert(kMaxLevelRows * kLevelColumns <= kMaxLevelBricks);

// The text's lines without their ends ("\n" or "\r\n"); a last line end makes no empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The reasons are joined by appending: gcc 12 warns falsely about a literal joined to a string
// in an optimised build.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts)
    text += part;
  return text;
}

bool IsControl(char32_t letter) {
  return letter < 0x20 || (letter >= 0x7F && letter <= 0x9F);
}

// A letter as a reason names it: itself when it can be shown, else its code.
std::string Named(char32_t letter) {
  if (letter == kReplacementCharacter) return "a byte that is not UTF-8";
  if (IsControl(letter) || letter == 0x2028 || letter == 0x2029) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string code = "U+";
    for (int shift = 12; shift >= 0; shift -= 4)
      code += kDigits[(letter >> shift) & 0xF];
    return code;
  }
  return Joined({"'", EncodeUtf8(letter), "'"});
}

// Reads one text line by line, remembering where the first problem is.
class PackReader {
 public:
  PackReader(std::string_view text, PackProblem& problem)
      : lines_(SplitLines(text)), problem_(problem) {}

  std::optional<LevelPack> Read() {
    if (!ReadHeader() || !ReadLevels()) return std::nullopt;
    return std::move(pack_);
  }

 private:
  bool Fail(std::size_t line, std::size_t column, std::string why) {
    problem_ = {line, column, std::move(why)};
    return false;
  }

  // The line numbered from 1, as the player's editor numbers it.
  std::string_view LineAt(std::size_t number) const { return lines_[number - 1]; }

  bool ReadHeader() {
    if (lines_.empty()) return Fail(0, 0, "the file is empty");
    if (LineAt(1) != kPackFirstLine) {
      return Fail(1, 1, Joined({"the first line must read '", kPackFirstLine, "'"}));
    }
    next_ = 2;
    bool named = false;
    bool authored = false;
    bool described = false;
    for (; next_ <= lines_.size() && !LineAt(next_).empty() && LineAt(next_)[0] == '#'; ++next_) {
      const std::string_view line = LineAt(next_);
      const std::size_t colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view key = Trimmed(line.substr(1, colon - 1));
      if (key == "name") {
        if (!ReadValue(colon, "name", kMaxPackNameLetters, named, pack_.info.name)) return false;
      } else if (key == "author") {
        if (!ReadValue(colon, "author", kMaxPackAuthorLetters, authored, pack_.info.author)) {
          return false;
        }
      } else if (key == "description") {
        if (!ReadValue(colon, "description", kMaxPackDescriptionLetters, described,
                       pack_.info.description)) {
          return false;
        }
      }
      // Any other key is a comment: newer packs may carry more.
    }
    if (!named) return Fail(next_ - 1, 0, "the header has no '# name: ...' line");
    return true;
  }

  static std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
      text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
      text.remove_suffix(1);
    return text;
  }

  // The value after the colon of the line next_, checked letter by letter.
  bool ReadValue(std::size_t colon, std::string_view key, std::size_t maxLetters, bool& seen,
                 std::string& value) {
    const std::string_view line = LineAt(next_);
    if (seen) return Fail(next_, 1, Joined({"the header gives the ", key, " twice"}));
    seen = true;
    std::string_view rest = line.substr(colon + 1);
    std::size_t column = LetterCount(line.substr(0, colon + 1));
    if (key == "name" && Trimmed(rest).empty()) return Fail(next_, column + 1, "the name is empty");
    while (!rest.empty() && rest.front() == ' ') {
      rest.remove_prefix(1);
      ++column;
    }
    rest = Trimmed(rest);
    std::size_t letters = 0;
    for (std::string_view left = rest; !left.empty();) {
      const char32_t letter = TakeLetter(left);
      ++column;
      if (letter == kReplacementCharacter || IsControl(letter)) {
        return Fail(next_, column, Joined({Named(letter), " may not stand in the ", key}));
      }
      if (++letters > maxLetters) {
        return Fail(
            next_, column,
            Joined({"the ", key, " is longer than ", std::to_string(maxLetters), " letters"}));
      }
    }
    value = std::string(rest);
    return true;
  }

  bool ReadLevels() {
    PackLevel level;
    std::size_t levelStart = next_;
    for (; next_ <= lines_.size(); ++next_) {
      const std::string_view line = LineAt(next_);
      if (line == kEndOfLevels) {
        if (!level.rows.empty()) {
          return Fail(next_, 1,
                      Joined({"the level above is not closed by '", kLevelSeparator, "'"}));
        }
        return ReadTail();
      }
      if (level.rows.empty() && pack_.levels.size() == kMaxPackLevels) {
        return Fail(next_, 0,
                    Joined({"a pack holds at most ", std::to_string(kMaxPackLevels), " levels"}));
      }
      if (line == kLevelSeparator) {
        if (!HasBrick(level)) return Fail(next_, 0, "the level above has no brick");
        pack_.levels.push_back(std::move(level));
        level = {};
        levelStart = next_ + 1;
        continue;
      }
      if (level.rows.size() == kMaxLevelRows) {
        return Fail(next_, 0,
                    Joined({"a level has at most ", std::to_string(kMaxLevelRows),
                            " rows (it began on line ", std::to_string(levelStart), ")"}));
      }
      std::string row;
      if (!ReadRow(line, row)) return false;
      level.rows.push_back(std::move(row));
    }
    return Fail(lines_.size(), 0, Joined({"the file ends before '", kEndOfLevels, "'"}));
  }

  static bool HasBrick(const PackLevel& level) {
    for (const std::string& row : level.rows) {
      if (row.find_first_not_of(" >") != std::string::npos) return true;
    }
    return false;
  }

  // A row line as the pack keeps it: the marker, then the cells with every empty one a blank and
  // the empty ones at the end left out; "" for a still row without bricks.
  bool ReadRow(std::string_view line, std::string& row) {
    std::size_t column = 0;
    for (std::string_view left = line; !left.empty();) {
      const char32_t letter = TakeLetter(left);
      ++column;
      if (column == 1) {
        if (letter != ' ' && letter != static_cast<char32_t>(kSlidingRowMark)) {
          return Fail(next_, 1,
                      Named(letter) + " is not a row's mark (a blank, or '>' for a sliding row)");
        }
        row.push_back(static_cast<char>(letter));
        continue;
      }
      if (column > kLevelColumns + 1) {
        return Fail(
            next_, column,
            Joined({"a row has at most ", std::to_string(kLevelColumns), " cells after its mark"}));
      }
      if (letter >= '1' && letter <= '9') {
        row.push_back(static_cast<char>(letter));
      } else if (letter == ' ' || letter == '0' || letter == '-') {
        row.push_back(' ');
      } else {
        return Fail(next_, column, Named(letter) + " is not a brick (1-9) or an empty cell");
      }
    }
    while (row.size() > 1 && row.back() == ' ')
      row.pop_back();
    if (row == " ") row.clear();
    return true;
  }

  // After the end of the levels only empty lines may follow.
  bool ReadTail() {
    if (pack_.levels.empty()) return Fail(next_, 0, "the pack has no level");
    for (++next_; next_ <= lines_.size(); ++next_) {
      if (!LineAt(next_).empty()) {
        return Fail(next_, 1, Joined({"nothing may follow '", kEndOfLevels, "'"}));
      }
    }
    return true;
  }

  std::vector<std::string_view> lines_;
  PackProblem& problem_;
  LevelPack pack_;
  std::size_t next_ = 1;  // the number of the line being read
};

}  // namespace

std::optional<LevelPack> ReadLevelPack(std::string_view text, PackProblem& problem) {
  if (text.size() > kMaxPackBytes) {
    problem = {0, 0, "the file is over 1 MiB"};
    return std::nullopt;
  }
  return PackReader(text, problem).Read();
}

LevelText LevelTextOf(const LevelPack& pack) {
  std::string text;
  for (const PackLevel& level : pack.levels) {
    for (const std::string& row : level.rows) {
      text += row;
      text += '\n';
    }
    text += kLevelSeparator;
    text += '\n';
  }
  text += kEndOfLevels;
  text += '\n';
  return LevelText(text, LevelText::RowMarks::kSlide);
}

}  // namespace quillox
