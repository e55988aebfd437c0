// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/x_resource_dpi.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

namespace quillox {

namespace {

std::optional<int> DpiFromResources(const char* resources) {
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (!database) return std::nullopt;
  std::optional<int> dpi;
  char* type = nullptr;
  XrmValue value{};
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && type &&
      std::strcmp(type, "String") == 0 && value.addr) {
    char* end = nullptr;
    const double parsed = std::strtod(value.addr, &end);
    // When strtod reads no number it leaves `end` at the start of the text; that, zero and
    // negative values leave the result empty. "143.6" becomes 144.
    if (end != value.addr && parsed > 0) dpi = static_cast<int>(std::lround(parsed));
  }
  // `value.addr` points into the database, so the text is parsed before this call.
  XrmDestroyDatabase(database);
  return dpi;
}

}  // namespace

std::optional<int> XftDpi() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  // Xlib wants this before any other Xrm call, so it precedes DpiFromResources.
  XrmInitialize();
  std::optional<int> dpi;
  // The string belongs to the display; it is null when no resources were loaded (xrdb).
  if (const char* resources = XResourceManagerString(display)) dpi = DpiFromResources(resources);
  // Closing frees the resource string; by now only the parsed number is kept.
  XCloseDisplay(display);
  return dpi;
}

}  // namespace quillox
