// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
namespace quillox {

struct World;
class Canvas;

// Every text of every screen whose flags hold, in one fixed order: later blocks draw over
// earlier ones.
void DrawOverlayTexts(const World& world, Canvas& canvas);

}  // namespace quillox
