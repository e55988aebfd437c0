// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/high_scores.h"

#include "core/layout.h"
#include "core/pack_tables.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/text_styles.h"
#include "media/utf8.h"

namespace quillox {
namespace {

constexpr std::size_t kLongestName = 14;
constexpr int kTableRows = 5;
constexpr uint32_t kReplayNoticeMs = 2000;
constexpr int kNameColumnX = 40;
constexpr int kPointsColumnX = 240;
// A row's place and name, cut to the letters that fit before the points with a blank letter's
// width to spare: a name from the file may be 64 letters long, and it ran over the points and off
// the picture. Only the drawing is cut; the stored name stays whole.
constexpr std::size_t kRowLetters = (kPointsColumnX - kNameColumnX) / kGlyphWidth - 1;
// The pack's name stands between the heading and the rows, with the arrows that turn to the
// other packs' tables, no wider than the rows. A name is the player's own text: the line is
// centred by the letters it draws, whatever the window's font would make of them.
constexpr int kPackLineY = kHeadingY + kRowPitch;
constexpr std::string_view kPreviousPack = "< ";
constexpr std::string_view kNextPack = " >";
constexpr std::string_view kCut = "...";
constexpr std::size_t kPackLineLetters = (kScreenWidth - 2 * kNameColumnX) / kGlyphWidth;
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

// The shown pack's line. The built-in set's name is one of the game's texts, in the language in
// use; a pack's name is the pack's own, cut where the line would be wider than the rows.
std::string PackLine(const PackChoice& packs, std::size_t pack, const Canvas& canvas) {
  const PackEntry& entry = packs.packs[pack];
  const std::string_view name = entry.origin == PackOrigin::kBuiltIn
                                    ? canvas.Tr(Message{{}, entry.info.name})
                                    : std::string_view(entry.info.name);
  const std::size_t arrows = LetterCount(kPreviousPack) + LetterCount(kNextPack);
  std::string_view shown = name;
  std::string_view cut;
  if (LetterCount(name) + arrows > kPackLineLetters) {
    shown = FirstLetters(name, kPackLineLetters - arrows - LetterCount(kCut));
    cut = kCut;
  }
  return std::string(kPreviousPack) + std::string(shown) + std::string(cut) +
         std::string(kNextPack);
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
  // The game played the chosen pack: its score goes into that pack's table, which is then shown.
  const std::size_t pack = shell.packs.chosen;
  InsertHighScore(s, shell.packs, pack, score, s.playerName);
  if (score >= LowestHighScore(s, shell.packs, pack)) shell.flow.SaveSettings();
  shell.flow.NameEntered(s.playerName);
  shell.flow.ShowMenu();
  shell.state.tablePack = TablePackOf(shell.packs, pack);
  shell.state.tableRow = -1;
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

void ShowHighScores(Shell& shell) {
  shell.state.tablePack = TablePackOf(shell.packs, shell.packs.chosen);
  shell.state.tableRow = -1;
  shell.flags.highScoresShown = true;
}

void HighScoresKeyUp(Shell& shell, uint16_t key) {
  ShellState& state = shell.state;
  if (key == kKeyLeft) state.tablePack = NextTablePack(shell.packs, state.tablePack, -1);
  if (key == kKeyRight) state.tablePack = NextTablePack(shell.packs, state.tablePack, 1);
  // The first Up or Down shows the chosen row on the first or last one.
  if (key == kKeyUp) state.tableRow = state.tableRow <= 0 ? kTableRows - 1 : state.tableRow - 1;
  if (key == kKeyDown)
    state.tableRow =
        state.tableRow < 0 || state.tableRow >= kTableRows - 1 ? 0 : state.tableRow + 1;
  if (key == kKeyEnter && state.tableRow >= 0)
    shell.flow.WatchReplayOf(state.tablePack, state.tableRow);
}

void DrawReplayNotice(const ShellState& state, uint32_t nowMs, Canvas& canvas) {
  if (!state.replayRefused || nowMs - state.replayRefusedMs >= kReplayNoticeMs) return;
  canvas.DrawCentred(kPressEscY - kRowPitch, canvas.Tr(text::kReplayNotAvailable), kScreenStyle);
}

void DrawHighScoreTable(const Settings& s, const PackChoice& packs, const ShellState& state,
                        Canvas& canvas) {
  canvas.DrawCentred(kHeadingY, canvas.Tr(text::kHighScoresTitle), kInvertedStyle);
  const std::size_t pack = TablePackOf(packs, state.tablePack);
  if (AnyPackHasOwnTable(packs)) {
    const std::string line = PackLine(packs, pack, canvas);
    const int width = kGlyphWidth * static_cast<int>(LetterCount(line));
    canvas.DrawText((kScreenWidth - width) / 2, kPackLineY, line, kScreenStyle);
  }
  const PackTable table = TableOf(s, packs, pack);
  for (int row = 0; row < kTableRows; ++row) {
    const int y = kListTop + kRowPitch * row;
    // A pack's row no game has filled yet shows its place alone.
    const bool empty = pack != 0 && table.names[row].empty() && table.points[row] == 0;
    const std::string place = std::to_string(row + 1) + "." + (empty ? "" : " " + table.names[row]);
    const TextStyle& style = row == state.tableRow ? kInvertedStyle : kScreenStyle;
    canvas.DrawText(kNameColumnX, y, FirstLetters(place, kRowLetters), style);
    if (!empty) canvas.DrawText(kPointsColumnX, y, std::to_string(table.points[row]), style);
  }
  canvas.DrawCentred(kPressEscY, canvas.Tr(text::kPressEsc), kScreenStyle);
}

}  // namespace quillox
