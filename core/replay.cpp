// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/replay.h"

#include <charconv>
#include <limits>

namespace quillox {
namespace {

// Turns a recorded game into text, and that text back into a game that can be played again.
// ReplayRecorder appends frames as differences while play runs; FormatReplay puts the header
// before them and the result and a checksum after them. ReadReplay checks the whole text before it
// hands out a Replay, whose frames ReplayPlayer then parses line by line. Recorder and player both
// start from idle devices and no pause, so the differences make sense only when read in order from
// the first frame. Writing and parsing must change together, down to the order of the numbers on a
// line.
constexpr std::string_view kFirstLine = "# Quillox replay";
constexpr std::string_view kFramesLine = "frames";
// Keeps level text apart from the replay's own lines: a level line reading "frames" is stored as
// "| frames" and cannot be taken for the marker.
constexpr std::string_view kLevelLinePrefix = "| ";
constexpr std::string_view kCheckKey = "check ";
constexpr std::size_t kMaxLevelLines = 65535;

// FNV-1a, 64 bits: enough to tell a damaged file from a whole one.
uint64_t Checksum(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast matters where char is signed: byte 0xE9 would widen to 0xFFFFFFFFFFFFFFE9 and
    // disturb the upper bits too, so the same text would get different checksums on different
    // platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string Hex(uint64_t value) {
  std::string text(16, '0');
  // Fills from the right with the low four bits of each round, so the length is fixed: 0x2f
  // becomes fourteen zeros and "2f".
  for (int i = 15; i >= 0; --i, value >>= 4)
    text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 15];
  return text;
}

// A number only as the program writes it (no leading zero, no "-0"), so that a replay has one
// text and nothing can hide in another.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  const std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
  // The length tested is that of the whole text, sign included: "0" passes, while "07" and "-0"
  // both fail here.
  if (digits.empty() || (digits[0] == '0' && text.size() > 1)) return false;
  // from_chars refuses what does not fit Number, such as 4294967296 for a uint32_t, and a minus
  // sign when Number is unsigned. It stops quietly at the first foreign character, so the end must
  // be compared as well: "12x" would otherwise read as 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool IsControl(char c) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
  // control characters, which would blank out UTF-8 names.
  return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

// A value kept on one line: line ends and other control characters become blanks.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (IsControl(c)) c = ' ';
  }
  return line;
}

// A value as OneLine leaves it.
bool IsOneLine(std::string_view text) {
  for (const char c : text) {
    if (IsControl(c)) return false;
  }
  return true;
}

// Words as the program writes them: one blank between two, none before the first or after the
// last.
bool SingleSpaced(std::string_view line) {
  return line.empty() ||
         (line.front() != ' ' && line.back() != ' ' && line.find("  ") == std::string_view::npos);
}

void AppendNumber(std::string& out, int64_t value) {
  // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room and
  // its error is not looked at.
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// The next blank-separated word of `line` from `at`, empty at its end.
std::string_view NextWord(std::string_view line, std::size_t& at) {
  while (at < line.size() && line[at] == ' ')
    ++at;
  const std::size_t start = at;
  while (at < line.size() && line[at] != ' ')
    ++at;
  // At the end of the line start equals its size, which substr allows, and the empty word tells
  // the callers to stop.
  return line.substr(start, at - start);
}

// A change of one input: "k+39" (a key by its code went down), "p-79" (a key by its place came
// up), "s+4" (an input state set).
void AppendChanges(std::string& out, char kind, const auto& before, const auto& now) {
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Only differences are written, in rising index order; `before` is indexed by the size of
    // `now`, so both must be equally long.
    if (before[i] == now[i]) continue;
    out += ' ';
    out += kind;
    out += now[i] ? '+' : '-';
    AppendNumber(out, static_cast<int64_t>(i));
  }
}

// Applies one frame's line to `frame` (whose input holds the frame before): false for a line that
// is not a frame. `repeats` is how many more frames the same line stands for.
bool ParseFrameLine(std::string_view line, ReplayFrame& frame, uint32_t& repeats) {
  if (!SingleSpaced(line)) return false;
  std::size_t at = 0;
  std::string_view word = NextWord(line, at);
  repeats = 0;
  const std::size_t star = word.find('*');
  if (star != std::string_view::npos) {
    // The count includes the frame itself: "16*3" is three frames of 16 ms and leaves repeats at
    // 2. A count below 2 is refused because WriteHeld writes a single frame without a star.
    if (!ParseNumber(word.substr(star + 1), repeats) || repeats < 2) return false;
    --repeats;
    word = word.substr(0, star);
  }
  if (!ParseNumber(word, frame.lag) || frame.lag < 1) return false;
  // Input and pause carry over from the frame before, but clock readings belong to one frame only.
  frame.clockReadings.clear();
  while (true) {
    word = NextWord(line, at);
    if (word.empty()) break;
    if (repeats != 0) return false;  // a run repeats a frame that changes nothing
    if (word == "P+" || word == "P-") {
      frame.paused = word == "P+";
      continue;
    }
    if (word.size() > 2 && word.substr(0, 2) == "t=") {
      uint32_t reading = 0;
      if (!ParseNumber(word.substr(2), reading)) return false;
      frame.clockReadings.push_back(reading);
      continue;
    }
    if (word.size() < 3 || (word[1] != '+' && word[1] != '-')) return false;
    const bool down = word[1] == '+';
    std::size_t index = 0;
    if (!ParseNumber(word.substr(2), index)) return false;
    InputSnapshot& input = frame.input;
    switch (word[0]) {
      case 'k':
        // The index comes from the file, so it is held against the array's size before it is used;
        // index 0 is refused for both kinds of key but allowed for states.
        if (index == 0 || index >= input.keys.size()) return false;
        input.keys[index] = down;
        break;
      case 'p':
        if (index == 0 || index >= input.physicalKeys.size()) return false;
        input.physicalKeys[index] = down;
        break;
      case 's':
        if (index >= input.states.size()) return false;
        input.states[index] = down;
        break;
      default:
        return false;
    }
  }
  return true;
}

// The line at `at`, without its end; `at` moves past it. False at the end of the text or at a
// last line without its end (a cut file).
bool NextLine(std::string_view text, std::size_t& at, std::string_view& line) {
  const std::size_t end = text.find('\n', at);
  // The test of `at` comes first in the condition, but find already copes with a position past the
  // end by returning npos.
  if (at >= text.size() || end == std::string_view::npos) return false;
  line = text.substr(at, end - at);
  at = end + 1;
  return true;
}

// "key value" lines: the value of `key`, or nothing when the line is another.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
  // The blank after the key is part of the match, so "names x" is no "name" line. "name " with
  // nothing after it gives an empty value, which is not the same as no value, and callers test for
  // it.
  if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key ||
      line[key.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(key.size() + 1);
}

// The numbers of a "key a b c" line, exactly `count` of them.
template <class Number>
bool ParseNumbers(std::string_view text, std::vector<Number>& numbers, std::size_t count) {
  numbers.clear();
  if (!SingleSpaced(text)) return false;
  std::size_t at = 0;
  while (true) {
    const std::string_view word = NextWord(text, at);
    if (word.empty()) break;
    Number value{};
    if (!ParseNumber(word, value)) return false;
    numbers.push_back(value);
  }
  // Too few and too many both fail, so callers may index up to count - 1 once this returns true.
  return numbers.size() == count;
}

void AppendLine(std::string& out, std::string_view key, std::string_view value) {
  out += key;
  out += ' ';
  out += value;
  out += '\n';
}

void AppendNumbers(std::string& out, std::string_view key, std::initializer_list<int64_t> values) {
  out += key;
  for (const int64_t value : values) {
    out += ' ';
    AppendNumber(out, value);
  }
  out += '\n';
}

// Reads the lines between the first and the frames: what the game started from.
class HeaderReader {
 public:
  // Holds a reference to the caller's position, so ReadReplay goes on at the line after the last
  // one read here.
  HeaderReader(std::string_view text, std::size_t& at) : text_(text), at_(at) {}

  // Reads on only from a replay of `version`: another version's lines may be others.
  bool Read(ReplayStart& start, std::string_view version, std::string& error) {
    std::vector<int64_t> n;
    std::string_view line;
    if (!Line("version", line, error)) return false;
    start.version = std::string(line);
    if (start.version != version) {
      // The version in the text has not been checked for control characters, so OneLine keeps the
      // message to one line.
      error = "it was recorded by version " + OneLine(start.version) + ", this is " +
              std::string(version);
      return false;
    }
    // The pack's line is there only for a pack other than the built-in set.
    std::size_t before = at_;
    std::string_view next;
    if (NextLine(text_, at_, next) && ValueOf(next, "pack")) {
      start.packName = std::string(*ValueOf(next, "pack"));
      if (start.packName.empty() || !IsOneLine(start.packName)) return Bad("pack", error);
    } else {
      // The line was only looked at; stepping back lets Numbers read it as the "control" line.
      at_ = before;
    }
    if (!Numbers("control", n, 7, error)) return false;
    // Any value that fits a byte passes, whether or not the enumeration names it, since a game may
    // be played with a device or speed that has no name.
    if (n[0] < 0 || n[0] > 255 || n[1] < 0 || n[1] > 255) return Bad("control", error);
    start.control = static_cast<ControlDevice>(n[0]);
    start.speed = static_cast<GameSpeed>(n[1]);
    for (int i = 2; i < 5; ++i) {
      if (n[i] != 0 && n[i] != 1) return Bad("control", error);
    }
    start.keyboardEnabled = n[2] == 1;
    start.mouseEnabled = n[3] == 1;
    start.joystickEnabled = n[4] == 1;
    if (n[5] < 0 || n[5] > 65535 || n[6] < 0 || n[6] > 65535) return Bad("control", error);
    start.ballSpeed = static_cast<uint16_t>(n[5]);
    start.paddleSpeed = static_cast<uint16_t>(n[6]);
    if (!Numbers("keys", n, kKeyActionCount, error)) return false;
    for (std::size_t i = 0; i < kKeyActionCount; ++i) {
      // A bound key is later a place among the physical keys, so the range is checked before the
      // value is narrowed to 16 bits.
      if (n[i] < 0 || n[i] >= kPhysicalKeyCount) return Bad("keys", error);
      start.keys.keys[i] = static_cast<uint16_t>(n[i]);
    }
    if (!Numbers("hidden", n, 4, error)) return false;
    constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
    constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
    for (int i = 0; i < 3; ++i) {
      // Numbers are read as int64_t and checked before the casts; a cast alone would silently turn
      // 4294967299 into 3.
      if (n[i] < kInt32Min || n[i] > kInt32Max) return Bad("hidden", error);
    }
    if (n[3] < 0 || n[3] > 65535) return Bad("hidden", error);
    start.hidden.startLives = static_cast<int32_t>(n[0]);
    start.hidden.startScore = static_cast<int32_t>(n[1]);
    start.hidden.startLevel = static_cast<int32_t>(n[2]);
    start.hidden.bonusCycle = static_cast<uint16_t>(n[3]);
    if (!Numbers("random", n, 1, error)) return false;
    if (n[0] < 0 || n[0] > std::numeric_limits<uint32_t>::max()) return Bad("random", error);
    start.randomState = static_cast<uint32_t>(n[0]);
    if (!Numbers("levels", n, 2, error)) return false;
    if (n[0] < 0 || n[0] > static_cast<int64_t>(kMaxLevelLines) || (n[1] != 0 && n[1] != 1)) {
      return Bad("levels", error);
    }
    start.rowMarksSlide = n[1] == 1;
    start.levels.clear();
    for (int64_t i = 0; i < n[0]; ++i) {
      if (!NextLine(text_, at_, line) || line.substr(0, 2) != kLevelLinePrefix ||
          !IsOneLine(line)) {
        return Bad("levels", error);
      }
      start.levels += line.substr(2);
      // Each line gets its '\n' back, so the rebuilt text ends with one even if the text that was
      // formatted did not.
      start.levels += '\n';
    }
    return true;
  }

 private:
  bool Bad(std::string_view key, std::string& error) {
    error = "its \"" + std::string(key) + "\" line is damaged";
    return false;
  }
  bool Line(std::string_view key, std::string_view& value, std::string& error) {
    std::string_view line;
    if (!NextLine(text_, at_, line) || !ValueOf(line, key)) return Bad(key, error);
    value = *ValueOf(line, key);
    return true;
  }
  bool Numbers(std::string_view key, std::vector<int64_t>& numbers, std::size_t count,
               std::string& error) {
    std::string_view value;
    if (!Line(key, value, error)) return false;
    // Bad always returns false, so this fills in the message and fails in one expression.
    return ParseNumbers(value, numbers, count) || Bad(key, error);
  }

  std::string_view text_;
  std::size_t& at_;
};

}  // namespace

void ReplayRecorder::Begin(Replay& replay) {
  // Only the frames and their count are reset; the start, the end and the player's name stay as
  // the caller left them.
  replay.frames.clear();
  replay.frameCount = 0;
  last_ = InputSnapshot{};
  lastPaused_ = false;
  heldLag_ = 0;
  heldCount_ = 0;
}

void ReplayRecorder::WriteHeld(Replay& replay) {
  // Makes repeated calls harmless: once a run is written the count is 0, and nothing is appended
  // twice.
  if (heldCount_ == 0) return;
  AppendNumber(replay.frames, heldLag_);
  if (heldCount_ > 1) {
    replay.frames += '*';
    AppendNumber(replay.frames, heldCount_);
  }
  replay.frames += '\n';
  heldCount_ = 0;
}

void ReplayRecorder::Add(Replay& replay, const ReplayFrame& frame) {
  ++replay.frameCount;
  // A frame with clock readings never joins a run, as a starred line cannot carry them.
  const bool same =
      frame.paused == lastPaused_ && frame.input == last_ && frame.clockReadings.empty();
  // Lags of 16, 16, 16 and 17 with nothing else changing give "16*3", then a new run of 17. A full
  // counter also ends the run, so it cannot wrap to 0 and lose frames.
  if (same && heldCount_ != 0 && frame.lag == heldLag_ &&
      heldCount_ < std::numeric_limits<uint32_t>::max()) {
    ++heldCount_;
    return;
  }
  // The held run is older than this frame and must reach the text first, or the frames would play
  // in the wrong order.
  WriteHeld(replay);
  if (same) {
    heldLag_ = frame.lag;
    heldCount_ = 1;
    return;
  }
  std::string& out = replay.frames;
  AppendNumber(out, frame.lag);
  if (frame.paused != lastPaused_) out += frame.paused ? " P+" : " P-";
  AppendChanges(out, 'k', last_.keys, frame.input.keys);
  AppendChanges(out, 'p', last_.physicalKeys, frame.input.physicalKeys);
  AppendChanges(out, 's', last_.states, frame.input.states);
  for (const uint32_t reading : frame.clockReadings) {
    out += " t=";
    AppendNumber(out, reading);
  }
  out += '\n';
  // Needed only for a written change; in a held frame input and pause already equal these.
  last_ = frame.input;
  lastPaused_ = frame.paused;
}

void ReplayRecorder::Flush(Replay& replay) {
  // Add has already counted the held frames, so without this call the text would hold fewer frames
  // than frameCount says, and ReadReplay would refuse it at its "end" line.
  WriteHeld(replay);
}

bool ReplayPlayer::Next(ReplayFrame& frame) {
  // After "16*3" is parsed, the next two calls give current_ again without touching the text.
  // Parsing works on current_ in place because each line states only what changed since the last
  // one.
  if (repeatsLeft_ > 0) {
    --repeatsLeft_;
  } else {
    std::string_view line;
    if (!NextLine(frames_, at_, line) || !ParseFrameLine(line, current_, repeatsLeft_))
      return false;
  }
  frame = current_;
  ++played_;
  return true;
}

std::string FormatReplay(const Replay& replay) {
  const ReplayStart& s = replay.start;
  std::string out;
  out.reserve(replay.frames.size() + s.levels.size() + 512);
  out += kFirstLine;
  out += '\n';
  AppendLine(out, "version", OneLine(s.version));
  if (!s.packName.empty()) AppendLine(out, "pack", OneLine(s.packName));
  AppendNumbers(out, "control",
                {static_cast<int>(s.control), static_cast<int>(s.speed), s.keyboardEnabled,
                 s.mouseEnabled, s.joystickEnabled, s.ballSpeed, s.paddleSpeed});
  const auto& k = s.keys.keys;
  // Five keys are listed by hand while HeaderReader asks for kKeyActionCount, so the two must
  // agree.
  AppendNumbers(out, "keys", {k[0], k[1], k[2], k[3], k[4]});
  AppendNumbers(
      out, "hidden",
      {s.hidden.startLives, s.hidden.startScore, s.hidden.startLevel, s.hidden.bonusCycle});
  AppendNumbers(out, "random", {s.randomState});
  // The lines are collected first because their number is written ahead of them. "a\nb" and
  // "a\nb\n" both count as two lines.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < s.levels.size();) {
    std::size_t end = s.levels.find('\n', at);
    if (end == std::string::npos) end = s.levels.size();
    lines.push_back(std::string_view(s.levels).substr(at, end - at));
    at = end + 1;
  }
  AppendNumbers(out, "levels", {static_cast<int64_t>(lines.size()), s.rowMarksSlide});
  for (const std::string_view line : lines) {
    out += kLevelLinePrefix;
    out += OneLine(line);
    out += '\n';
  }
  out += kFramesLine;
  out += '\n';
  out += replay.frames;
  const ReplayEnd& e = replay.end;
  AppendNumbers(
      out, "end",
      {replay.frameCount, e.score, e.lives, e.levelNumber, e.bricksLeft, e.gameOver, e.completed});
  if (!replay.playerName.empty()) AppendLine(out, "name", OneLine(replay.playerName));
  // Must come last: the checksum covers every byte appended so far.
  out += ReplayCheckLine(out);
  return out;
}

std::string ReplayCheckLine(std::string_view body) {
  std::string line(kCheckKey);
  line += Hex(Checksum(body));
  line += '\n';
  return line;
}

std::optional<Replay> ReadReplay(std::string_view text, std::string_view version,
                                 std::string& error) {
  if (text.size() > kMaxReplayBytes) {
    error = "it is too big to be a replay";
    return std::nullopt;
  }
  std::size_t at = 0;
  std::string_view line;
  if (!NextLine(text, at, line) || line != kFirstLine) {
    error = "it is not a replay";
    return std::nullopt;
  }
  // The checksum first: a damaged file says so, not what its damage happens to look like.
  const std::size_t checkAt = text.rfind(kCheckKey);
  if (checkAt == std::string_view::npos || (checkAt != 0 && text[checkAt - 1] != '\n') ||
      text.substr(checkAt) != ReplayCheckLine(text.substr(0, checkAt))) {
    error = "it is damaged or cut short";
    return std::nullopt;
  }
  Replay replay;
  if (!HeaderReader(text, at).Read(replay.start, version, error)) return std::nullopt;
  if (!NextLine(text, at, line) || line != kFramesLine) {
    error = "its frames are missing";
    return std::nullopt;
  }
  // Every frame line is read once here, so that watching never meets one it cannot play.
  const std::size_t framesAt = at;
  ReplayFrame frame;
  // 64 bits, as one line may already stand for 4294967295 frames; the sum is held against 32 bits
  // below.
  uint64_t frames = 0;
  std::optional<std::string_view> endLine;
  while (NextLine(text, at, line)) {
    if (ValueOf(line, "end")) {
      endLine = ValueOf(line, "end");
      break;
    }
    uint32_t repeats = 0;
    if (!ParseFrameLine(line, frame, repeats)) {
      error = "a frame is damaged";
      return std::nullopt;
    }
    frames += 1 + uint64_t{repeats};
  }
  std::vector<int64_t> n;
  // The order of the tests matters: n is indexed only after ParseNumbers has confirmed seven
  // numbers. The first must equal the frames just counted.
  if (!endLine || frames > std::numeric_limits<uint32_t>::max() || !ParseNumbers(*endLine, n, 7) ||
      n[0] != static_cast<int64_t>(frames) || n[1] < std::numeric_limits<int32_t>::min() ||
      n[1] > std::numeric_limits<int32_t>::max() || n[2] < std::numeric_limits<int32_t>::min() ||
      n[2] > std::numeric_limits<int32_t>::max() || n[3] < 0 || n[3] > 65535 || n[4] < 0 ||
      n[4] > 255 || n[5] < 0 || n[5] > 1 || n[6] < 0 || n[6] > 1) {
    error = "its \"end\" line is damaged";
    return std::nullopt;
  }
  // `line` is still the "end" line and `at` lies just past it, so this must run before the next
  // NextLine. With frames from 100 and a 20-character end line at 150, `at` is 171 and 171 - 100 -
  // 20 - 1 leaves 50 characters.
  replay.frames = std::string(text.substr(framesAt, at - framesAt - line.size() - 1));
  replay.frameCount = static_cast<uint32_t>(frames);
  replay.end = {static_cast<int32_t>(n[1]),
                static_cast<int32_t>(n[2]),
                static_cast<uint16_t>(n[3]),
                static_cast<uint8_t>(n[4]),
                n[5] == 1,
                n[6] == 1};
  if (NextLine(text, at, line) && ValueOf(line, "name")) {
    replay.playerName = std::string(*ValueOf(line, "name"));
    // An empty name is refused because FormatReplay leaves the line out for it.
    if (replay.playerName.empty() || !IsOneLine(replay.playerName)) {
      error = "its \"name\" line is damaged";
      return std::nullopt;
    }
    NextLine(text, at, line);
  }
  // With or without a name, `line` should now be the checksum line and the last of the text; an
  // extra line in between leaves `at` short of the end.
  if (at != text.size() || line.substr(0, kCheckKey.size()) != kCheckKey) {
    error = "it has lines after its end";
    return std::nullopt;
  }
  return replay;
}

}  // namespace quillox
