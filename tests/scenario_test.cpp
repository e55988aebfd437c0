// SPDX-License-Identifier: GPL-3.0-or-later
// Scenario tests: simulator scripts under tests/scenarios/ with the dump values they must print.
//
// In a scenario, besides the simulator's own commands:
//   #! exit N             the script must end with status N (default 0)
//   #! settings LINE      LINE goes into the settings file before the program starts
//   #> PATH OP VALUE      checks the latest dump or palette before this line: OP is =, !=, <, >,
//                         has or lacks (an array holding or not holding VALUE); VALUE is JSON
//                         and PATH as in "flags.LogoShown", "sprites[-1].class", "[255]".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/memory_settings_storage.h"
#include "frontends/headless/sim_script.h"
#include "tests/support/json.h"

namespace quillox {
namespace {

namespace fs = std::filesystem;
using test::Json;

// One "#>" line, kept as text until the script has run. `line` is its place in the scenario file,
// for the failure message.
struct Expectation {
  int line = 0;
  std::size_t dump = 0;  // how many dumps came before it
  std::string path, op, value;
};

struct Scenario {
  std::string script;
  int exitStatus = kScriptDone;
  std::vector<std::string> settings;
  std::vector<Expectation> expectations;
};

// Reads the file once, taking out the settings, the exit status and the checks while copying the
// script.
Scenario ReadScenario(const fs::path& file) {
  Scenario s;
  std::ifstream in(file);
  std::ostringstream script;
  std::size_t dumps = 0;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // The "#!" and "#>" lines are copied as well, so a line has the same number in the script as
    // in the file.
    script << line << "\n";
    std::istringstream words(line);
    std::string first;
    words >> first;
    // This count is matched against the lines of output later, so it relies on each of these
    // commands printing exactly one line.
    if (first == "dump" || first == "palette") ++dumps;
    if (first == "#!") {
      std::string what;
      words >> what;
      if (what == "exit") words >> s.exitStatus;
      if (what == "settings") {
        std::string rest;
        // Takes the rest of the line after the blanks before it, so a setting may itself hold
        // blanks.
        std::getline(words >> std::ws, rest);
        s.settings.push_back(rest);
      }
    }
    if (first == "#>") {
      Expectation e;
      e.line = number;
      // A check after the second dump gets 2 and is later looked up as dumps[1]. One before the
      // first dump gets 0, which the test refuses.
      e.dump = dumps;
      words >> e.path >> e.op;
      std::getline(words >> std::ws, e.value);
      s.expectations.push_back(e);
    }
  }
  s.script = script.str();
  return s;
}

std::vector<fs::path> ScenarioFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(QUILLOX_SOURCE_DIR "/tests/scenarios")) {
    if (entry.path().extension() == ".sim") files.push_back(entry.path());
  }
  // A directory is walked in no promised order; sorting gives the tests the same order on each
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

bool Compare(const Json& actual, const std::string& op, const Json& expected) {
  if (op == "=") return actual == expected;
  if (op == "!=") return !(actual == expected);
  if (op == "has" || op == "lacks") {
    // A value that is no array holds nothing, so "has" fails on it and "lacks" succeeds.
    const auto* items = std::get_if<Json::Array>(&actual.value);
    const bool found =
        items != nullptr && std::find(items->begin(), items->end(), expected) != items->end();
    return op == "has" ? found : !found;
  }
  const auto* a = std::get_if<double>(&actual.value);
  const auto* b = std::get_if<double>(&expected.value);
  // Order is defined for numbers only; with anything else on either side the check fails.
  if (a == nullptr || b == nullptr) return false;
  return op == "<" ? *a < *b : *a > *b;
}

class ScenarioTest : public testing::TestWithParam<fs::path> {};

TEST_P(ScenarioTest, PrintsWhatItExpects) {
  const Scenario scenario = ReadScenario(GetParam());
  MemorySettingsStorage settingsFile;
  if (!scenario.settings.empty()) {
    // The text stays unset when the scenario has no settings lines, which is not the same as a
    // file that is there but empty.
    settingsFile.text.emplace();
    for (const std::string& line : scenario.settings)
      *settingsFile.text += line + "\n";
  }

  std::istringstream in(scenario.script);
  std::ostringstream out, err;
  const int status = RunSimScript(in, out, err, settingsFile, GetParam().parent_path());
  // Does not stop the test, so after a wrong status the checks on the dumps that were printed
  // still run.
  EXPECT_EQ(status, scenario.exitStatus) << err.str();

  std::vector<Json> dumps;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    // Everything the script prints to `out` has to be JSON, one value to a line, or the numbering
    // of the dumps would shift.
    auto json = test::ParseJson(line);
    ASSERT_TRUE(json) << "not JSON: " << line;
    dumps.push_back(*json);
  }
  for (const Expectation& e : scenario.expectations) {
    // Adds the scenario's file and line to a failure, which otherwise would point only into this
    // loop.
    SCOPED_TRACE(GetParam().filename().string() + ":" + std::to_string(e.line));
    // Has to come before the lookup below: with 0, the index e.dump - 1 would wrap to a huge
    // number.
    ASSERT_GE(e.dump, 1u) << "no dump before the check";
    ASSERT_LE(e.dump, dumps.size()) << "the script ended before dump " << e.dump;
    const auto expected = test::ParseJson(e.value);
    ASSERT_TRUE(expected) << "not JSON: " << e.value;
    const auto actual = dumps[e.dump - 1].At(e.path);
    ASSERT_TRUE(actual) << e.path << " is not in the dump";
    EXPECT_TRUE(Compare(*actual, e.op, *expected))
        << e.path << " is " << actual->ToString() << ", expected " << e.op << " " << e.value;
  }
}

// Test names may hold only letters, digits and underscores, so "a-b.sim" becomes a_b. The names
// must also differ, so two files that vary only in such characters cannot stand side by side.
std::string ScenarioName(const testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The folder is read when the test program starts, so a new .sim file becomes a test without a
// change here.
INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, testing::ValuesIn(ScenarioFiles()), ScenarioName);

}  // namespace
}  // namespace quillox
