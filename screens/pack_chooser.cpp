// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/pack_chooser.h"

#include <string>

#include "core/layout.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/text_styles.h"
#include "media/utf8.h"

namespace quillox {
namespace {

// The lines between the heading and "Stiskni ESC...", as on the settings screen.
constexpr std::size_t kVisibleLines = 5;
constexpr std::string_view kCut = "...";

int LineY(std::size_t line) {
  return kListTop + kRowPitch * static_cast<int>(line + 1);
}

// A bad pack's problem starts with its path; the line names only the file.
std::string WithoutFolders(const PackEntry& entry) {
  const std::size_t slash = entry.path.rfind('/');
  if (slash == std::string::npos || entry.problem.compare(0, entry.path.size(), entry.path) != 0)
    return entry.problem;
  return entry.problem.substr(slash + 1);
}

// Whether a centred line lies whole inside the picture. Centring measures in another font than
// the letters are drawn in, so both ends are tested.
bool Fits(std::string_view line, const Canvas& canvas) {
  const int left = canvas.CenterX(line);
  return left >= 0 && left + kGlyphWidth * static_cast<int>(LetterCount(line)) <= kScreenWidth;
}

// A line too long for the picture loses letters at its end, and shows it has.
std::string Fitted(const std::string& line, const Canvas& canvas) {
  if (Fits(line, canvas)) return line;
  for (std::size_t letters = LetterCount(line); letters > 0; --letters) {
    std::string cut = std::string(FirstLetters(line, letters - 1)) + std::string(kCut);
    if (Fits(cut, canvas)) return cut;
  }
  return std::string(kCut);
}

std::string LineOf(const PackEntry& entry, const Canvas& canvas) {
  std::string line;
  if (!entry.Playable()) {
    line = std::string(canvas.Tr(text::kPackProblem)) + WithoutFolders(entry);
  } else {
    line = entry.origin == PackOrigin::kBuiltIn ? std::string(canvas.Tr(text::kBuiltInPackName))
                                                : entry.info.name;
    if (!entry.info.author.empty()) line += " - " + entry.info.author;
    line.append(" (").append(std::to_string(entry.levelCount)).append(")");
  }
  return Fitted(line, canvas);
}

// The packs, then the editor's line.
std::size_t LineCount(const PackChoice& packs) {
  return packs.packs.size() + 1;
}

// Keeps the highlighted line among the lines shown.
void FollowCursor(ShellState& state) {
  if (state.packCursor < state.packListTop) state.packListTop = state.packCursor;
  if (state.packCursor >= state.packListTop + kVisibleLines)
    state.packListTop = state.packCursor + 1 - kVisibleLines;
}

}  // namespace

void OpenPackChooser(Shell& shell) {
  shell.state.packCursor = shell.packs.chosen;
  shell.state.packListTop = 0;
  FollowCursor(shell.state);
  shell.flags.packChooserShown = true;
}

void DrawPackChooser(const PackChoice& packs, const ShellState& state, Canvas& canvas) {
  canvas.DrawCentred(kListTop, canvas.Tr(text::kPackChooserTitle), kInvertedStyle);
  for (std::size_t line = 0; line < kVisibleLines; ++line) {
    const std::size_t index = state.packListTop + line;
    if (index >= LineCount(packs)) break;
    const std::string shown = index < packs.packs.size()
                                  ? LineOf(packs.packs[index], canvas)
                                  : std::string(canvas.Tr(text::kPackChooserEditor));
    canvas.DrawCentred(LineY(line), shown,
                       index == state.packCursor ? kInvertedStyle : kScreenStyle);
  }
  canvas.DrawCentred(kPressEscY, canvas.Tr(text::kPressEsc), kScreenStyle);
}

void PackChooserKeyDown(Shell& shell, uint16_t key) {
  const std::size_t count = LineCount(shell.packs);
  std::size_t& cursor = shell.state.packCursor;
  if (key == kKeyUp) cursor = cursor == 0 ? count - 1 : cursor - 1;
  if (key == kKeyDown) cursor = cursor + 1 >= count ? 0 : cursor + 1;
  FollowCursor(shell.state);
  if (key != kKeyEnter) return;
  if (cursor == shell.packs.packs.size()) {
    shell.flags.packChooserShown = false;
    shell.flow.ShowEditor();
    return;
  }
  if (cursor >= shell.packs.packs.size() || !shell.packs.packs[cursor].Playable()) return;
  shell.packs.chosen = cursor;
  // The hidden settings' starting level stays within the chosen pack.
  const auto lastLevel = static_cast<int32_t>(shell.packs.packs[cursor].levelCount);
  if (shell.hidden.startLevel > lastLevel) shell.hidden.startLevel = lastLevel;
  shell.flow.FadeTo(kBlack, kScreenFadeMs);
  shell.flags.packChooserShown = false;
  shell.flags.demoMode = false;
  shell.flow.NewGame();
}

void LeavePackChooser(Shell& shell) {
  shell.flags.packChooserShown = false;
  shell.state.menuCursor = 0;
}

}  // namespace quillox
