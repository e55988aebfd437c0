// SPDX-License-Identifier: GPL-3.0-or-later
// While SDL starts, an empty Compose table and, where the player names no session bus, one that
// refuses at once; afterwards the player's own values, whether there were any or not.
#include "frontends/sdl/sdl_start_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quillox {
namespace {

using Value = std::optional<std::string>;

Value Get(const char* name) {
  const char* value = std::getenv(name);
  return value ? Value(value) : std::nullopt;
}

void Put(const char* name, const Value& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

TEST(SdlStartEnvironmentTest, HoldsOnlyWhileSdlStartsAndLeavesThePlayersValuesAsTheyWere) {
  struct Case {
    Value composeFile, sessionBus;  // the player's
    Value sessionBusMeanwhile;
  };
  const Value refusing("unix:path=/dev/null");
  const Case cases[] = {
      {std::nullopt, std::nullopt, refusing},
      {Value("/home/player/.XCompose"), Value("unix:path=/run/user/1000/bus"),
       Value("unix:path=/run/user/1000/bus")},
      {Value(""), Value(""), Value("")},
  };
  const Value outsideCompose = Get("XCOMPOSEFILE"), outsideBus = Get("DBUS_SESSION_BUS_ADDRESS");
  for (const Case& c : cases) {
    Put("XCOMPOSEFILE", c.composeFile);
    Put("DBUS_SESSION_BUS_ADDRESS", c.sessionBus);
    {
      const SdlStartEnvironment starting;
      EXPECT_EQ(Get("XCOMPOSEFILE"), "/dev/null");
      EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), c.sessionBusMeanwhile);
    }
    EXPECT_EQ(Get("XCOMPOSEFILE"), c.composeFile);
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), c.sessionBus);
  }
  Put("XCOMPOSEFILE", outsideCompose);
  Put("DBUS_SESSION_BUS_ADDRESS", outsideBus);
}

}  // namespace
}  // namespace quillox
