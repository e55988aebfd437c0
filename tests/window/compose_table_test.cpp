// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's start reads an empty Compose table, and the player's own setting is back afterwards,
// whether there was one or not.
#include "frontends/sdl/compose_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quillox {
namespace {

std::optional<std::string> ComposeFile() {
  const char* value = std::getenv("XCOMPOSEFILE");
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void SetComposeFile(const std::optional<std::string>& value) {
  if (value) {
    setenv("XCOMPOSEFILE", value->c_str(), 1);
  } else {
    unsetenv("XCOMPOSEFILE");
  }
}

TEST(EmptyComposeTableTest, IsEmptyOnlyWhileItLivesAndLeavesThePlayersOwnAsItWas) {
  const std::optional<std::string> outside = ComposeFile();
  for (const std::optional<std::string>& players :
       {std::optional<std::string>(), std::optional<std::string>("/home/player/.XCompose"),
        std::optional<std::string>("")}) {
    SetComposeFile(players);
    {
      const EmptyComposeTable empty;
      EXPECT_EQ(ComposeFile(), "/dev/null");
    }
    EXPECT_EQ(ComposeFile(), players) << "was " << players.value_or("unset");
  }
  SetComposeFile(outside);
}

}  // namespace
}  // namespace quillox
