// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's own robustness: whatever a script or a settings file holds, it answers with
// an error or valid output, never a crash, a hang or unbounded memory.
#include <gtest/gtest.h>

#include <sstream>

#include "app/world.h"
#include "core/sounds.h"
#include "frontends/headless/json_writer.h"
#include "frontends/headless/memory_settings_storage.h"
#include "frontends/headless/sim_script.h"
#include "tests/support/game_fixture.h"

namespace quillox {
namespace {

struct ScriptRun {
  int status;
  std::string out, err;
};

// The storage is taken by value, so a script that saves changes this copy and not the caller's.
ScriptRun RunScript(const std::string& script, MemorySettingsStorage storage = {}) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = RunSimScript(in, out, err, storage);
  return {status, out.str(), err.str()};
}

TEST(Simulator, ALineLongerThanAnyCommandIsAnError) {
  // The filler alone reaches the limit and the "# " puts the line two characters over it. Being a
  // comment does not excuse it.
  const ScriptRun run = RunScript("start\n# " + std::string(kLongestScriptLine, 'x') + "\ndump\n");
  EXPECT_EQ(run.status, kScriptBad);
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "") << "nothing after the bad line runs";
}

TEST(Simulator, HugeMouseMotionIsHeldAtTheEndsOfTheRange) {
  // Two such motions added in 32 bits would overflow: 2147483647 twice is 4294967294. The run has
  // to finish and dump as usual.
  const ScriptRun run = RunScript(
      "arg -nofullscreen\nstart\nmouse 2147483647 -2147483648\nmouse 2147483647 -2147483648\n"
      "frame 16\ndump\n");
  EXPECT_EQ(run.status, kScriptDone) << run.err;
  EXPECT_NE(run.out.find("\"clock\""), std::string::npos);
}

TEST(Simulator, TheSoundRecordIsBoundedWhenNothingDumps) {
  test::GameFixture fixture;
  // Ten more than the record may hold, with no dump in between to empty it.
  for (std::size_t i = 0; i < HeadlessMachine::kMostRecordedSounds + 10; ++i)
    fixture.world().shell.sounds.Play(Sound::kWallBounce);
  EXPECT_LE(fixture.machine().sounds.size(), HeadlessMachine::kMostRecordedSounds);
  // Making room may drop older sounds, but more than a quarter of the limit has to remain, so
  // emptying the record completely would fail.
  EXPECT_GT(fixture.machine().sounds.size(), HeadlessMachine::kMostRecordedSounds / 4);
}

TEST(JsonWriter, WritesBytesThatAreNotUtf8AsTheReplacementCharacter) {
  struct Case {
    std::string text, json;
  };
  const Case cases[] = {
      {"HRÁČ", "\"HRÁČ\""},
      {"\xff", "\"\\ufffd\""},
      {"A\xc3", "\"A\\ufffd\""},                      // a letter cut short at the end
      {"\xc3\x41", "\"\\ufffdA\""},                   // a lead byte without its continuation
      {"\xc0\xaf", "\"\\ufffd\\ufffd\""},             // an overlong slash
      {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
      {"\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // beyond U+10FFFF
      {"\xf0\x9f\x99\x82", "\"\xf0\x9f\x99\x82\""},
      {"\"\\\n", "\"\\\"\\\\\\u000a\""},
  };
  for (const Case& c : cases) {
    JsonWriter json;
    json.Value(c.text);
    EXPECT_EQ(json.Text(), c.json) << testing::PrintToString(c.text);
  }
}

TEST(Simulator, ADumpOfANameThatIsNotUtf8IsValidJson) {
  // Neither 0xff nor 0xfe can occur in UTF-8, so the two bytes give two replacement characters.
  MemorySettingsStorage storage("[Quillox]\njmeno=\xff\xfe\n");
  const ScriptRun run = RunScript("start\ndump\n", storage);
  EXPECT_NE(run.out.find("\"PlayerName\":\"\\ufffd\\ufffd\""), std::string::npos) << run.out;
}

}  // namespace
}  // namespace quillox
