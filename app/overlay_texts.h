// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
namespace quillox {

struct ModeFlags;
struct GameCounters;
struct Shell;
class Canvas;

// Every text of every screen whose flags hold, in one fixed order: later blocks draw over
// earlier ones. The play texts show the counters; the shell's screens, their settings and cursors.
void DrawOverlayTexts(const ModeFlags& f, const GameCounters& c, const Shell& shell,
                      Canvas& canvas);

}  // namespace quillox
