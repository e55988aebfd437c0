// SPDX-License-Identifier: GPL-3.0-or-later
// A replay's text: what is written reads back as the same game, the frames come back exactly as
// they were recorded, and a file that is not a whole replay of this version is refused, saying
// why.
#include "core/replay.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/level_pack.h"

namespace quillox {
namespace {

// Recorded() stamps this version on its replays and the tests pass it to ReadReplay, so the two
// agree unless a case changes one of them.
constexpr std::string_view kVersion = "1.1.0";

// FNV-1a, 64 bits, over `body`: the check line a replay ends with, as docs/replay-format.md has
// it.
std::string CheckLine(std::string_view body) {
  // An empty body leaves this starting value as the hash.
  uint64_t hash = 14695981039346656037ull;
  for (const char c : body) {
    // Without the cast a byte above 127, as in the name "Žofie", could be negative where char is
    // signed, and its sign bits would spread over the upper part of the hash.
    hash ^= static_cast<unsigned char>(c);
    // The product wraps modulo 2^64, as unsigned arithmetic does and the hash needs. Mixing the
    // byte in before multiplying is what makes this the 1a variant.
    hash *= 1099511628211ull;
  }
  // Sixteen hex digits and the closing zero byte. The zero padding in the format keeps the width
  // fixed, so the check line is 23 bytes long for any hash.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return "check " + std::string(hex) + "\n";
}

// A replay's text without its check line, to be changed and sealed again: damage the checksum
// does not show, as a file of another version or a tool could bring.
std::string Body(const std::string& text) {
  // The search runs from the end, so a "check " earlier in the text, say in a pack's name, does
  // not cut the body short.
  return text.substr(0, text.rfind("check "));
}
// Takes a body without its check line. A changed body sealed here passes the checksum, so the
// reader gets as far as the changed line and gives its own reason.
std::string Sealed(const std::string& body) {
  return body + CheckLine(body);
}

// Changes the first match only, so `from` has to be long enough to hit the intended place. If it
// is not found, the test is marked failed and the text goes back unchanged.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

ReplayFrame Frame(int32_t lag, const std::vector<int>& keys = {}, bool paused = false,
                  std::vector<uint32_t> clockReadings = {}) {
  // The numbers in `keys` are indexes into input.keys. Frames with physicalKeys or states set are
  // changed by hand after this call.
  ReplayFrame frame;
  frame.lag = lag;
  frame.paused = paused;
  for (const int key : keys)
    frame.input.keys[static_cast<std::size_t>(key)] = true;
  frame.clockReadings = std::move(clockReadings);
  return frame;
}

// A frame as a line to compare and to show: everything play is given in it.
std::string Shown(const ReplayFrame& frame) {
  // For example, Frame(16, {39}, true) gives "lag 16 paused k39". Held inputs are listed in full
  // here, unlike in the replay's text, which holds only their changes.
  std::string shown = "lag " + std::to_string(frame.lag) + (frame.paused ? " paused" : "");
  for (std::size_t i = 0; i < frame.input.keys.size(); ++i) {
    if (frame.input.keys[i]) shown += " k" + std::to_string(i);
  }
  for (std::size_t i = 0; i < frame.input.physicalKeys.size(); ++i) {
    if (frame.input.physicalKeys[i]) shown += " p" + std::to_string(i);
  }
  for (std::size_t i = 0; i < frame.input.states.size(); ++i) {
    if (frame.input.states[i]) shown += " s" + std::to_string(i);
  }
  for (const uint32_t reading : frame.clockReadings)
    shown += " t" + std::to_string(reading);
  return shown;
}

// Comparing lists of lines lets a failed check print the frames in a readable form.
std::vector<std::string> Shown(const std::vector<ReplayFrame>& frames) {
  std::vector<std::string> shown;
  shown.reserve(frames.size());
  for (const ReplayFrame& frame : frames)
    shown.push_back(Shown(frame));
  return shown;
}

// Plays a replay to its end. Next also returns false at a line that is no frame, so damaged frames
// show as a list shorter than the one expected, not as an error.
std::vector<std::string> Played(const Replay& replay) {
  std::vector<std::string> shown;
  ReplayPlayer player(replay);
  ReplayFrame frame;
  while (player.Next(frame))
    shown.push_back(Shown(frame));
  EXPECT_EQ(player.FramesPlayed(), shown.size());
  return shown;
}

// Takes frames through the recorder in the order it needs: Begin, one Add for each frame, then
// Flush. The length of a run is known only once it has ended, so replay.frames is complete only
// after Flush.
Replay Recorded(const std::vector<ReplayFrame>& frames) {
  Replay replay;
  replay.start.version = std::string(kVersion);
  ReplayRecorder recorder;
  recorder.Begin(replay);
  for (const ReplayFrame& frame : frames)
    recorder.Add(replay, frame);
  recorder.Flush(replay);
  return replay;
}

// A game of a player's pack with sliding rows, every setting away from its default, a few
// frames of each kind, lost and entered in the table.
Replay PackGame() {
  // A frame with a state and a key by place. Its first use below is written with those changes,
  // the two repeats as a plain run.
  ReplayFrame mouse = Frame(17);
  mouse.input.states[kStateLeft] = true;
  mouse.input.physicalKeys[79] = true;
  // Nine frames in all, and Refusals() leans on that by looking for "end 9 ". It also looks for
  // the line "16*2", which the first two frames make. Changing the frames here means changing
  // those cases.
  Replay replay =
      Recorded({Frame(16), Frame(16), Frame(16, {39}), Frame(16, {39}, true), Frame(33, {39}, true),
                Frame(16, {}, false, {123456, 7}), mouse, mouse, mouse});
  ReplayStart& s = replay.start;
  s.packName = "Sliding Stones";
  // Eight rows, two of them empty and several with leading blanks, all of which must survive the
  // round trip. Refusals() looks for "levels 8 1" and for the row ">   3".
  s.levels = " 11111111111111\n 2 0 - 2\n\n>   3\nkonec_levelu\n\n  45  54  45\nkonec_levelu\n";
  s.rowMarksSlide = true;
  s.control = ControlDevice::kMouse;
  s.speed = GameSpeed::kFast;
  // 255 is the highest key the reader takes; Refusals() puts 256 in the place of the 10 to go
  // beyond it.
  s.keys.keys = {10, 20, 30, 40, 255};
  s.keyboardEnabled = false;
  s.joystickEnabled = false;
  s.ballSpeed = 300;
  s.paddleSpeed = 601;
  // The -3 is what Refusals() turns into -0.
  s.hidden = {-3, 2000000000, 49, 65535, {}};
  // The largest 32-bit value. A reader going through a signed number would lose it, and one more
  // is the case refused as beyond 32 bits.
  s.randomState = 4294967295u;
  replay.end = {-12345, -1, 65535, 255, true, false};
  // The first letter takes two bytes in UTF-8, so the name also tests that bytes above 127 are
  // kept.
  replay.playerName = "Žofie";
  return replay;
}

// The built-in set, no name entered, nothing played.
Replay BuiltInGame() {
  // The other extreme from PackGame(): the frames are an empty text, the count is 0 and the start
  // stays at its defaults apart from the version.
  Replay replay = Recorded({});
  replay.end.completed = true;
  return replay;
}

TEST(ReplayText, ReadsBackAsTheGameItWasWrittenFrom) {
  for (const Replay& replay : {PackGame(), BuiltInGame()}) {
    const std::string text = FormatReplay(replay);
    std::string error;
    const std::optional<Replay> read = ReadReplay(text, kVersion, error);
    ASSERT_TRUE(read) << error << "\n" << text;
    EXPECT_EQ(read->start, replay.start);
    EXPECT_EQ(read->frames, replay.frames);
    EXPECT_EQ(read->frameCount, replay.frameCount);
    // The text of the frames is already compared above; this also plays both, so the player has to
    // draw the same frames from what was read.
    EXPECT_EQ(Played(*read), Played(replay));
    EXPECT_EQ(read->end, replay.end);
    EXPECT_EQ(read->playerName, replay.playerName);
    // Writing what was read must give the same bytes. That holds only if a value has one way of
    // being written, which is why the reader refuses such forms as leading zeros and runs of one.
    EXPECT_EQ(FormatReplay(*read), text) << "one game, one text";
  }
}

TEST(ReplayText, ValuesAreKeptEachOnItsLine) {
  Replay replay = BuiltInGame();
  // The line end, the tab and the 0x7f each become one blank, so the name ends in a blank. Left
  // in, a line end would split the value over two lines, and a tab is refused by the reader in a
  // name.
  replay.start.packName = "two\nlines\tand\x7f";
  // The carriage return turns into a blank at the end of its row, and the last row gains the line
  // end it lacks: two rows come back as " 1 \n>2\n".
  replay.start.levels = " 1\r\n>2";  // the last row without its line end
  replay.playerName = "A\nB";
  std::string error;
  const std::optional<Replay> read = ReadReplay(FormatReplay(replay), kVersion, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->start.packName, "two lines and ");
  EXPECT_EQ(read->start.levels, " 1 \n>2\n");
  EXPECT_EQ(read->playerName, "A B");
}

// One list of frames and the exact text it must become. The recorder's test compares the text, the
// player's test takes the frames back out of it.
struct RecordingCase {
  const char* what;
  std::vector<ReplayFrame> frames;
  std::string text;  // the frames as the recorder writes them
};

// A line holds the lag and what changed since the frame before, so a key stays held until its "k-"
// line. A frame without changes or clock readings joins its equals as "16*2"; one that has them
// stands alone. Key 39 held for three frames thus gives "16 k+39" and then "16*2". Changes are
// written by rising index whatever order they came in: keys 37 and 1 give "k+1 k+37". Clock
// readings keep their order.
std::vector<RecordingCase> RecordingCases() {
  ReplayFrame physical = Frame(16);
  physical.input.physicalKeys[79] = true;
  // The last index the text takes for a key by place; 256 is among the refused lines.
  physical.input.physicalKeys[255] = true;
  ReplayFrame states = Frame(16);
  states.input.states[kStateUp] = true;
  // Written as s+35, the last state there is a number for: s+36 is refused.
  states.input.states[kStateButton32] = true;
  ReplayFrame lastKey = Frame(16, {255});
  return {
      {"nothing played", {}, ""},
      {"one idle frame", {Frame(16)}, "16\n"},
      {"equal frames are one run",
       {Frame(16), Frame(16), Frame(16), Frame(16), Frame(16)},
       "16*5\n"},
      {"a change of lag ends a run",
       {Frame(16), Frame(16), Frame(17), Frame(16)},
       "16*2\n17\n16\n"},
      {"a clock reading breaks a run",
       {Frame(16), Frame(16), Frame(16, {}, false, {5}), Frame(16), Frame(16)},
       "16*2\n16 t=5\n16*2\n"},
      {"readings in the order read",
       {Frame(16, {}, false, {4294967295u, 0, 9})},
       "16 t=4294967295 t=0 t=9\n"},
      {"a key held is written when it goes down and when it comes up",
       {Frame(16), Frame(16, {39}), Frame(16, {39}), Frame(16, {39}), Frame(16)},
       "16\n16 k+39\n16*2\n16 k-39\n"},
      {"keys change together",
       {Frame(16, {37, 1}), Frame(16, {1, 40})},
       "16 k+1 k+37\n16 k-37 k+40\n"},
      {"the pause on and off",
       {Frame(16, {}, true), Frame(16, {}, true), Frame(16, {}, false)},
       "16 P+\n16\n16 P-\n"},
      {"keys by place", {physical, Frame(16)}, "16 p+79 p+255\n16 p-79 p-255\n"},
      {"input states", {states, states, Frame(20)}, "16 s+0 s+35\n16\n20 s-0 s-35\n"},
      {"everything in one frame",
       {Frame(16), Frame(1000000, {255}, true, {1, 2})},
       "16\n1000000 P+ k+255 t=1 t=2\n"},
      {"a key still held at the end", {lastKey, lastKey, lastKey}, "16 k+255\n16*2\n"},
  };
}

TEST(ReplayRecorder, WritesEachFrameAsItsChangesAndRunsOfEqualFramesAsOneLine) {
  for (const RecordingCase& c : RecordingCases()) {
    const Replay replay = Recorded(c.frames);
    EXPECT_EQ(replay.frames, c.text) << c.what;
    // The count is of frames, not of lines: "16*5" is one line and five frames.
    EXPECT_EQ(replay.frameCount, c.frames.size()) << c.what;
  }
}

TEST(ReplayPlayer, GivesBackExactlyTheFramesRecorded) {
  for (const RecordingCase& c : RecordingCases()) {
    Replay replay = Recorded(c.frames);
    // Played first from the recorder's own replay and then, below, from one written out and read
    // back, so a failure tells whether the player or the text format lost something.
    EXPECT_EQ(Played(replay), Shown(c.frames)) << c.what;
    std::string error;
    const std::optional<Replay> read = ReadReplay(FormatReplay(replay), kVersion, error);
    ASSERT_TRUE(read) << c.what << ": " << error;
    EXPECT_EQ(Played(*read), Shown(c.frames)) << c.what;
  }
}

// One recorder is used for two games, the first ending with the pause on and key 39 held. Unless
// Begin forgot that, the second game's first frame would seem to have no changes and its "P+" and
// "k+39" would be missing.
TEST(ReplayRecorder, ANewRecordingStartsFromIdleDevices) {
  Replay first, second;
  ReplayRecorder recorder;
  recorder.Begin(first);
  recorder.Add(first, Frame(16, {39}, true));
  recorder.Flush(first);
  recorder.Begin(second);
  recorder.Add(second, Frame(16, {39}, true));
  recorder.Add(second, Frame(16, {39}, true));
  recorder.Flush(second);
  EXPECT_EQ(second.frames, "16 P+ k+39\n16\n");
  EXPECT_EQ(second.frameCount, 2u);
}

TEST(ReplayPlayer, StopsAtALineThatIsNoFrame) {
  Replay replay;
  // The run gives two frames and the key's line a third. The good line after the bad one must not
  // be reached, as its changes would be counted from an unknown state.
  replay.frames = "16*2\n16 k+39\nnot a frame\n16\n";
  ReplayPlayer player(replay);
  ReplayFrame frame;
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(player.Next(frame)) << i;
  EXPECT_FALSE(player.Next(frame));
  EXPECT_EQ(player.FramesPlayed(), 3u);
}

// `reason` is the whole message ReadReplay gives, compared word for word, so a changed message has
// to be changed here as well.
struct Refusal {
  const char* what;
  std::string text;
  std::string reason;
};

std::vector<Refusal> Refusals() {
  // Most cases are this one good replay with a single thing changed. Those sealed again pass the
  // checksum and reach the check of their own line; those left unsealed are to be refused as
  // damaged or as no replay.
  const std::string good = FormatReplay(PackGame());
  const std::string body = Body(good);
  Replay older = PackGame();
  // The version is judged before the lines that follow it. Even with a "colour" line this version
  // does not know, the player is told about the version and not about a damaged line.
  older.start.version = "1.0.0";
  const std::string olderText = FormatReplay(older);
  const std::string kAnotherVersion = "it was recorded by version 1.0.0, this is 1.1.0";
  const std::string kNotAReplay = "it is not a replay";
  const std::string kDamaged = "it is damaged or cut short";
  const std::string kBadFrame = "a frame is damaged";
  const std::string kBadEnd = "its \"end\" line is damaged";
  std::vector<Refusal> refusals = {
      {"another version", olderText, kAnotherVersion},
      {"another version's own lines",
       Sealed(Replaced(Body(olderText), "control ", "colour 3\ncontrol ")), kAnotherVersion},
      {"empty", "", kNotAReplay},
      {"a level pack", std::string(kPackFirstLine) + "\n# name: P\n 111\nkonec_levelu\nkonec_hry\n",
       kNotAReplay},
      {"the settings file", "[Quillox]\nzvuk=0\njmeno=\n", kNotAReplay},
      {"its first line only", "# Quillox replay\n", kDamaged},
      {"a line after the check", good + "more\n", kDamaged},
      {"the check's line end lost", good.substr(0, good.size() - 1), kDamaged},
      {"the check in capitals",
       body + "check " +
           [&] {
             // Skips the six characters of "check " and takes the sixteen digits without the line
             // end. The case needs a hash with at least one letter in it, since one of digits
             // alone would stay as it is and be accepted.
             std::string hex = CheckLine(body).substr(6, 16);
             for (char& c : hex)
               c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return hex;
           }() +
           "\n",
       kDamaged},
      {"frames counted in \"end\" one too many", Sealed(Replaced(body, "end 9 ", "end 10 ")),
       kBadEnd},
      {"frames counted in \"end\" one too few", Sealed(Replaced(body, "end 9 ", "end 8 ")),
       kBadEnd},
      {"no \"end\" line", Sealed(body.substr(0, body.find("end 9 "))), kBadFrame},
      {"a line after the end", Sealed(Replaced(body, "name ", "16\nname ")),
       "it has lines after its end"},
      {"two names", Sealed(body + "name again\n"), "it has lines after its end"},
      {"an empty name", Sealed(Replaced(body, "name Žofie", "name ")),
       "its \"name\" line is damaged"},
      {"a name with a tab", Sealed(Replaced(body, "name Žofie", "name Žo\tfie")),
       "its \"name\" line is damaged"},
      {"an empty pack name", Sealed(Replaced(body, "pack Sliding Stones", "pack ")),
       "its \"pack\" line is damaged"},
      {"a level row with a carriage return", Sealed(Replaced(body, ">   3", ">   3\r")),
       "its \"levels\" line is damaged"},
      {"a level row without its mark", Sealed(Replaced(body, "| >   3", ">   3")),
       "its \"levels\" line is damaged"},
      {"fewer level rows than counted", Sealed(Replaced(body, "levels 8 1", "levels 9 1")),
       "its \"levels\" line is damaged"},
      {"a number with a leading zero", Sealed(Replaced(body, "random ", "random 0")),
       "its \"random\" line is damaged"},
      {"minus zero", Sealed(Replaced(body, "hidden -3 ", "hidden -0 ")),
       "its \"hidden\" line is damaged"},
      {"two blanks between numbers", Sealed(Replaced(body, "keys 10 ", "keys 10  ")),
       "its \"keys\" line is damaged"},
      {"a blank after the last number",
       Sealed(Replaced(body, "random 4294967295", "random 4294967295 ")),
       "its \"random\" line is damaged"},
      {"a key beyond the keyboard", Sealed(Replaced(body, "keys 10 ", "keys 256 ")),
       "its \"keys\" line is damaged"},
      {"a device neither on nor off", Sealed(Replaced(body, "control 1 2 0 ", "control 1 2 2 ")),
       "its \"control\" line is damaged"},
      {"a random state beyond 32 bits",
       Sealed(Replaced(body, "random 4294967295", "random 4294967296")),
       "its \"random\" line is damaged"},
      {"no frames line", Sealed(Replaced(body, "frames\n", "")), "its frames are missing"},
  };
  // Every frame line the program never writes.
  for (const char* line : {"",         "x",          "0",
                           "-16",      "016",        "16 ",
                           " 16",      "16  k+39",   "16*1",
                           "16*0",     "16*",        "16*2 k+39",
                           "16 k+0",   "16 k+256",   "16 k39",
                           "16 k+039", "16 k+",      "16 p+0",
                           "16 p+256", "16 s+36",    "16 s+-1",
                           "16 x+3",   "16 P",       "16 P*",
                           "16 t=",    "16 t=-1",    "16 t=4294967296",
                           "16 t=01",  "2147483648", "16*4294967296"}) {
    // The line goes in right after the first run, where no key is held yet. Were it taken as a
    // frame, the count would no longer match "end 9" and the reason would be the end line's, so
    // the case would still fail. Some lines are second spellings: "16*1" is written "16" and "016"
    // likewise. Others are just out of range: 2147483648 is one more than a 32-bit lag holds, and
    // 4294967296 one more than a clock reading does.
    refusals.push_back({line,
                        Sealed(Replaced(body, "\n16*2\n", "\n16*2\n" + std::string(line) + "\n")),
                        kBadFrame});
  }
  return refusals;
}

TEST(ReplayText, RefusesWhatIsNoWholeReplayOfThisVersionSayingWhy) {
  for (const Refusal& r : Refusals()) {
    std::string error;
    EXPECT_FALSE(ReadReplay(r.text, kVersion, error)) << r.what;
    // The reason matters as much as the refusal: a case refused for something other than the thing
    // it changes would test nothing of its own.
    EXPECT_EQ(error, r.reason) << r.what;
  }
}

TEST(ReplayText, RefusesAnyOneByteChangedOrAnyCut) {
  const std::string good = FormatReplay(PackGame());
  // The index of the line end itself, which still belongs to the first line. Damage up to and
  // including it makes the text no replay; damage after it is left to the checksum to find.
  const std::size_t firstLineEnd = good.find('\n');
  for (std::size_t at = 0; at < good.size(); ++at) {
    // The last value flips one bit, which turns a letter into its other case. In the check line
    // that gives a capital hex digit, which must be refused although it stands for the same
    // number.
    for (const char to : {'1', ' ', '\n', '\0', static_cast<char>(good[at] ^ 0x20)}) {
      // Writing the byte already there would leave a good replay, which is rightly read.
      if (good[at] == to) continue;
      std::string damaged = good;
      damaged[at] = to;
      std::string error;
      EXPECT_FALSE(ReadReplay(damaged, kVersion, error)) << at << " to " << int{to};
      EXPECT_EQ(error, at <= firstLineEnd ? "it is not a replay" : "it is damaged or cut short")
          << at;
    }
  }
  // The size stops short of the full length, as the whole text is valid. At firstLineEnd the cut
  // takes the first line's end away; one byte more keeps that line whole, and the reason changes.
  for (std::size_t size = 0; size < good.size(); ++size) {
    std::string error;
    EXPECT_FALSE(ReadReplay(good.substr(0, size), kVersion, error)) << size;
    EXPECT_EQ(error, size <= firstLineEnd ? "it is not a replay" : "it is damaged or cut short")
        << size;
  }
}

TEST(ReplayText, ReadsUpToItsSizeLimitAndNoMore) {
  Replay replay = PackGame();
  const std::size_t bytes = FormatReplay(replay).size();
  // Each x adds one byte to the text, so the name fills it up to the limit exactly. The game
  // without the filling has to be smaller than the limit, or the unsigned difference would wrap.
  replay.playerName += std::string(kMaxReplayBytes - bytes, 'x');
  std::string text = FormatReplay(replay);
  // Stops here if the filling missed the limit, since the two checks below would then no longer
  // stand on either side of it.
  ASSERT_EQ(text.size(), kMaxReplayBytes);
  std::string error;
  EXPECT_TRUE(ReadReplay(text, kVersion, error)) << error;
  replay.playerName += 'x';
  // One byte over. FormatReplay still writes the text; it is the reader that holds to the limit.
  EXPECT_FALSE(ReadReplay(FormatReplay(replay), kVersion, error));
  EXPECT_EQ(error, "it is too big to be a replay");
}

}  // namespace
}  // namespace quillox
