// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/high_scores.h"

#include "core/high_score_table.h"
#include "core/layout.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/text_styles.h"
#include "media/utf8.h"

namespace quillox {
namespace {

constexpr std::size_t kLongestName = 14;
constexpr int kNameColumnX = 40;
constexpr int kPointsColumnX = 240;
// A row's place and name, cut to the letters that fit before the points with a blank letter's
// width to spare: a name from the file may be 64 letters long, and it ran over the points and off
// the picture. Only the drawing is cut; the stored name stays whole.
constexpr std::size_t kRowLetters = (kPointsColumnX - kNameColumnX) / kGlyphWidth - 1;
// The order a pad turns through. The space comes last, so that the blank cursor a name entry
// starts with stands just before A.
constexpr std::string_view kPadLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

// Blanks at either end of a name are never meant: a Space that slipped in, the blank a pad adds
// from its starting cursor. A name of blanks alone becomes an empty one.
std::string WithoutOuterBlanks(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

char TurnedLetter(char letter, int step) {
  const auto count = static_cast<int>(kPadLetters.size());
  const std::size_t found = kPadLetters.find(letter);
  const int at = found == std::string_view::npos ? count - 1 : static_cast<int>(found);
  return kPadLetters[static_cast<std::size_t>((at + step + count) % count)];
}

void EditPlayerName(const ModeFlags& flags, Settings& settings, std::string_view text) {
  if (!flags.nameEntry) return;
  std::string& name = settings.playerName;
  if (text == "!") {
    while (!name.empty() && IsContinuationByte(name.back()))
      name.pop_back();
    if (!name.empty()) name.pop_back();
    return;
  }
  if (LetterCount(name) < kLongestName) name += text;
}

void NameEntryKeyDown(Shell& shell, uint16_t key) {
  // A letter the pad had picked but not added gives way to typing.
  if (key == kKeyBackspace || key == kKeySpace || IsDigitKey(key) || IsLetterKey(key)) {
    shell.state.nameLetter = ' ';
  }
  if (key == kKeyBackspace) EditPlayerName(shell.flags, shell.settings, "!");
  if (key == kKeySpace) EditPlayerName(shell.flags, shell.settings, " ");
  // Letters come from the key codes: always capitals, never with diacritics.
  if (IsDigitKey(key) || IsLetterKey(key))
    EditPlayerName(shell.flags, shell.settings, std::string(1, char(key)));
}

void FinishNameEntry(Shell& shell, int32_t score) {
  Settings& s = shell.settings;
  s.playerName = WithoutOuterBlanks(s.playerName);
  InsertHighScore(s, score, s.playerName);
  if (score >= s.highScorePoints[4]) shell.flow.SaveSettings();
  shell.flow.ShowMenu();
  shell.flags.highScoresShown = true;
  shell.flags.nameEntry = false;
  shell.state.nameLetter = ' ';
}

void NameEntryPadKeyDown(Shell& shell, uint16_t key) {
  char& letter = shell.state.nameLetter;
  switch (key) {
    case kKeyPadUp:
      letter = TurnedLetter(letter, 1);
      break;
    case kKeyPadDown:
      letter = TurnedLetter(letter, -1);
      break;
    case kKeyPadRight:
    case kKeyPadA:
      EditPlayerName(shell.flags, shell.settings, std::string(1, letter));
      letter = ' ';
      break;
    case kKeyPadLeft:
    case kKeyPadB:
      EditPlayerName(shell.flags, shell.settings, "!");
      letter = ' ';
      break;
    default:
      break;
  }
}

void NameEntryPadKeyUp(Shell& shell, int32_t score, uint16_t key) {
  if (key == kKeyPadStart) FinishNameEntry(shell, score);
}

void DrawNamePrompt(const Settings& settings, const ShellState& state, Canvas& canvas) {
  canvas.DrawCentred(kListTop, canvas.Tr(text::kNamePrompt), kPlayStyle);
  const std::string& name = settings.playerName;
  const std::string line = name + std::string(text::kNameCursor);
  const int y = kListTop + kRowPitch;
  const char letter = state.nameLetter;
  if (letter == ' ') {
    canvas.DrawCentred(y, line, kPlayStyle);
    return;
  }
  // A letter the pad is turning is not in the name until it is added: it stands in the cursor's
  // place in the colours swapped, the cursor under it, so that the name in the play colours is
  // exactly what the end of the entry stores. The line stays where the cursor put it while the
  // letter turns.
  const int x = canvas.CenterX(line);
  if (!name.empty()) canvas.DrawText(x, y, name, kPlayStyle);
  const int letterX = x + kGlyphWidth * static_cast<int>(DecodeUtf8(name).size());
  canvas.DrawText(letterX, y, std::string(1, letter), kPlayHighlightStyle);
  canvas.DrawText(letterX, y, text::kNameCursor, kPadLetterCursorStyle);
}

void DrawHighScoreTable(const Settings& s, Canvas& canvas) {
  canvas.DrawCentred(kHeadingY, canvas.Tr(text::kHighScoresTitle), kInvertedStyle);
  for (int row = 0; row < 5; ++row) {
    const int y = kListTop + kRowPitch * row;
    const std::string place = std::to_string(row + 1) + ". " + s.highScoreNames[row];
    canvas.DrawText(kNameColumnX, y, FirstLetters(place, kRowLetters), kScreenStyle);
    canvas.DrawText(kPointsColumnX, y, std::to_string(s.highScorePoints[row]), kScreenStyle);
  }
  canvas.DrawCentred(kPressEscY, canvas.Tr(text::kPressEsc), kScreenStyle);
}

}  // namespace quillox
