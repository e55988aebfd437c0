// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every program of a sanitizer or fuzzing build, and only there.
//
// Fontconfig keeps its configuration, SDL its per-thread error text, and libdbus what it set up
// for the desktop's bus (freed only by dbus_shutdown, which SDL never calls) for the life of the
// process on purpose; the leak checker must not count them as leaks of the game's.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libSDL2-2.0.so\nleak:libdbus-1.so\n";
}
