// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level editor, a screen of the menu's: first the packs it can edit, then the level grid of
// the pack being edited at the play field's own places, over the play field's background, with a
// status area below. Keys, the mouse and the pad place and erase bricks, mark sliding rows, add,
// remove and reorder levels, name the pack, try a level and save the pack to the player's folder.
#include <cstdint>
#include <string>
#include <vector>

#include "media/frame_picture.h"
#include "media/image_catalogue.h"
#include "platform/api/input_device.h"

namespace quillox {

struct Shell;
struct EditorSession;
class Canvas;

// Shows the editor: the pack being edited where it was (after a test play), or, with none, the
// list of what to edit. `newPackName` is what a new pack is called until the player names it.
void OpenLevelEditor(Shell& shell, std::string newPackName);

// A key-down while the editor is up; `ctrl` tells whether a Ctrl key is held.
void LevelEditorKeyDown(Shell& shell, uint16_t key, uint16_t physicalKey, bool ctrl);

// The mouse, once a frame while the editor is up: its motion walks the cursor over the grid, a
// left click places the brick chosen, a right click erases.
void LevelEditorMouse(Shell& shell, const MouseReading& mouse);

// Whether the editor is typing the pack's name: letters are text then, not keys.
bool LevelEditorTakesText(const EditorSession& session);

// The editor's pictures (the background, the bricks of the level shown, the brick chosen), to
// draw over the sprites', and its texts.
void PlaceLevelEditorPictures(const EditorSession& session, const ImageCatalogue& images,
                              std::vector<PlacedImage>& placed);
void DrawLevelEditor(const Shell& shell, Canvas& canvas);

}  // namespace quillox
