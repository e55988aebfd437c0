// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/sdl_start_environment.h"

#include <cstdlib>

namespace quillox {

SdlStartEnvironment::SdlStartEnvironment() {
  // Xlib reads this file instead of the locale's table; an empty file is an empty table.
  Set("XCOMPOSEFILE", "/dev/null", true);
  // Not a socket: the connection is refused without a process launched.
  Set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", false);
}

SdlStartEnvironment::~SdlStartEnvironment() {
  for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
    if (kept->value) {
      setenv(kept->name, kept->value->c_str(), 1);
    } else {
      unsetenv(kept->name);
    }
  }
}

void SdlStartEnvironment::Set(const char* name, const char* value, bool replace) {
  const char* players = std::getenv(name);
  if (players != nullptr && !replace) return;
  kept_.push_back({name, players ? std::optional<std::string>(players) : std::nullopt});
  setenv(name, value, 1);
}

}  // namespace quillox
