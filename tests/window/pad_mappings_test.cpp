// SPDX-License-Identifier: GPL-3.0-or-later
// The player's pad mapping files, as the game's start-up reads them: whatever stands at their
// names, the start-up goes on, says at most one line for each, and only a readable file's
// mappings reach SDL. Each start-up runs in a child process, which a hang would keep from ending.
#include "frontends/sdl/pad_mappings.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace quillox {
namespace {

constexpr const char* kEnvGuid = "03000000aaaa0000bbbb000000000000";
constexpr const char* kFolderGuid = "03000000cccc0000dddd000000000000";

std::string Mapping(const char* guid) {
  return std::string(guid) + ",Quillox test pad,a:b0,b:b1,platform:Linux,\n";
}

using test::ReadFile;

bool Mapped(const char* guid) {
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  SDL_free(mapping);
  return mapping != nullptr;
}

struct StartUp {
  bool ended = false;  // within the alarm's time, normally
  std::string said;    // on standard error
  std::string mapped;  // "env" and "folder" for the files whose mappings SDL took
};

// A start-up as the game's: SDL told to keep off the mapping file, SDL started, the mappings
// loaded, with SDL_GAMECONTROLLERCONFIG_FILE naming `envFile` (unset when empty).
StartUp StartWith(const std::filesystem::path& work, const std::string& envFile) {
  const std::filesystem::path said = work / "said", mapped = work / "mapped";
  const pid_t child = fork();
  if (child == 0) {
    alarm(10);
    const int err = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, 2);
    if (envFile.empty()) {
      unsetenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE);
    } else {
      setenv(SDL_HINT_GAMECONTROLLERCONFIG_FILE, envFile.c_str(), 1);
    }
    KeepSdlFromOpeningPadMappings();
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) _exit(2);
    LoadPadMappings(work / "config");
    std::ofstream(mapped) << (Mapped(kEnvGuid) ? "env " : "")
                          << (Mapped(kFolderGuid) ? "folder" : "");
    SDL_Quit();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, ReadFile(said), ReadFile(mapped)};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(PadMappings, OnlySmallRegularFilesAreReadAndEachOtherOneSaysOneLine) {
  using Make = std::function<void(const std::filesystem::path& file, const char* guid)>;
  const Make pipe = [](const auto& file, const char*) { ::mkfifo(file.c_str(), 0600); };
  const Make oversize = [](const auto& file, const char* guid) {
    std::ofstream(file) << Mapping(guid);
    std::filesystem::resize_file(file, kMaxPadMappingBytes + 1);
  };
  const Make good = [](const auto& file, const char* guid) {
    std::ofstream(file) << Mapping(guid);
  };
  const Make none = [](const auto&, const char*) {};
  struct Case {
    const char* what;
    Make make;
    std::size_t lines;   // said for the two files together
    const char* mapped;  // whose mappings SDL took
  };
  const Case cases[] = {
      {"a pipe nobody writes to", pipe, 2, ""},
      {"a file over 4 MiB", oversize, 2, ""},
      {"a folder", [](const auto& file, const char*) { std::filesystem::create_directory(file); },
       2, ""},
      {"a mapping each", good, 0, "env folder"},
      {"missing: the named file is missed, gamecontrollerdb.txt is optional", none, 1, ""},
  };
  for (const Case& c : cases) {
    test::TempDir work;
    std::filesystem::create_directory(work.path() / "config");
    const std::filesystem::path named = work.path() / "named.txt";
    c.make(named, kEnvGuid);
    c.make(work.path() / "config" / "gamecontrollerdb.txt", kFolderGuid);
    const StartUp startUp = StartWith(work.path(), named.string());
    EXPECT_TRUE(startUp.ended) << c.what << ": the start-up hung or failed";
    EXPECT_EQ(Lines(startUp.said).size(), c.lines) << c.what << ":\n" << startUp.said;
    EXPECT_EQ(startUp.mapped, c.mapped) << c.what;
    if (c.lines == 2) {
      EXPECT_NE(startUp.said.find("named.txt"), std::string::npos) << c.what;
      EXPECT_NE(startUp.said.find("gamecontrollerdb.txt"), std::string::npos) << c.what;
    }
  }
}

TEST(PadMappings, NoFileNamedAndNoneInTheFolderSaysNothing) {
  test::TempDir work;
  const StartUp startUp = StartWith(work.path(), "");
  EXPECT_TRUE(startUp.ended);
  EXPECT_EQ(startUp.said, "");
}

}  // namespace
}  // namespace quillox
