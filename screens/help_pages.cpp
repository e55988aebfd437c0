// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_pages.h"

#include <string>

#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/text_styles.h"
#include "screens/help_keys.h"
#include "screens/help_text.h"
#include "screens/hidden_settings.h"

namespace quillox {
namespace {

// Shows the help one page at a time and turns the pages as keys are released. The page number in
// the shell's state links the two halves: HelpKeyUp changes it, and DrawHelpPage reads it to pick
// a text and place its lines by slot. On the last page HelpKeyUp can hand over to the hidden
// settings, while LeaveHelp ends the help.
constexpr int kTextX = 95;
constexpr int kFirstLineY = 42;
constexpr int kLinePitch = 14;
constexpr int kPageNumberX = 245;
// Equals the Y of a slot 10 (42 + 14 × 10 = 182), so the number stands just under slot 9, the last
// line, at 168.
constexpr int kPageNumberY = 182;
constexpr int kLastPage = kHelpPageCount;

}  // namespace

void DrawHelpPage(const Settings& settings, const ShellState& state, InputDevice& keyboard,
                  Canvas& canvas) {
  const uint8_t page = state.helpPage;
  // Keys of the player's own take the place of the page's list and of the blank line over its
  // heading, which moves up a line to make room.
  const bool ownKeys = page == kKeysHelpPage && HelpNamesOtherKeys(settings.keys);
  // Pages count from 1 but the array from 0: page 0 would read index -1. Outside the range no page
  // text is drawn.
  if (page >= 1 && page <= kLastPage) {
    for (const HelpLine& line : HelpPageLines(canvas.Tr(kHelpPages[page - 1]))) {
      int slot = line.slot;
      if (ownKeys && slot > kKeysHeadingSlot) continue;
      if (ownKeys && slot == kKeysHeadingSlot) --slot;
      canvas.DrawText(kTextX, kFirstLineY + kLinePitch * slot, line.text,
                      line.heading ? kInvertedStyle : kScreenStyle);
    }
  }
  if (ownKeys) {
    int slot = kKeysHeadingSlot;
    for (const std::string& line : HelpKeyLines(settings.keys, keyboard, canvas.Speaking()))
      canvas.DrawText(kTextX, kFirstLineY + kLinePitch * slot++, line, kScreenStyle);
  }
  canvas.DrawText(kPageNumberX, kPageNumberY,
                  std::string(canvas.Tr(text::kHelpPage)) + std::to_string(page) +
                      std::string(text::kHelpPageOf) + std::to_string(kHelpPageCount),
                  kInvertedStyle);
}

void HelpKeyUp(Shell& shell, uint16_t key) {
  // A reference, so the steps below change the shell's own page; both ends stop the turning
  // instead of wrapping.
  uint8_t& page = shell.state.helpPage;
  if (key == kKeyLeft && page > 1) --page;
  if (key == kKeyRight && page < kLastPage) ++page;
  if (key == kKeyX && page == kLastPage && shell.flags.secretUnlocked) OpenHiddenSettings(shell);
}

void LeaveHelp(Shell& shell) {
  shell.flow.FadeTo(kBlack, kScreenFadeMs);
  shell.flags.helpShown = false;
}

}  // namespace quillox
