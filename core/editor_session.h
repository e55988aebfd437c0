// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level editor's side of the shell: what it is doing (asking what to edit, editing, typing
// the pack's name, asking a question), the pack being edited and where it will be saved. It
// outlives a test play, so the editor comes back exactly where it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/level_editing.h"
#include "media/message_catalogue.h"

namespace quillox {

struct EditorSession {
  enum class Step : uint8_t {
    kClosed,         // no editor: the next opening asks what to edit
    kChoosing,       // the list: a new pack, then every pack that can be played
    kEditing,        // the grid takes the keys
    kNaming,         // the pack's name is being typed
    kAuthoring,      // then its author's
    kAskingRemoval,  // "remove this level?"
    kAskingToSave,   // leaving with unsaved changes: save, drop or stay
  };
  Step step = Step::kClosed;

  // The list of the opening: the packs' places in the shell's packs, after the new pack's line.
  std::vector<std::size_t> choices;
  uint8_t choiceCursor = 0;
  std::string newPackName;  // a new pack's name, in the language spoken when the editor opened

  std::optional<PackEditing> editing;
  // The player's file the pack is saved as; empty until it has one (a new pack, a copy of a
  // built-in or shipped pack).
  std::string fileName;
  std::string typedName;  // the text entry's text while naming the pack or its author
  char padLetter = ' ';   // the letter a pad is turning there, not yet added

  // A line in the status area for a moment: what happened and its detail (a path, a reason, a
  // level's number).
  Message notice;
  std::string noticeDetail;
  uint32_t noticeMs = 0;

  // Mouse motion gathered toward the next cell, in the window's pixels.
  int mouseX = 0, mouseY = 0;
  // The mouse buttons held at the last frame: a click acts once, on the press.
  bool leftHeld = false, rightHeld = false;
  // The moment the cursor last moved: it shows steadily for a while, then blinks.
  uint32_t cursorMovedMs = 0;
};

}  // namespace quillox
