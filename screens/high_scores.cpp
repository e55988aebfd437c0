#include "screens/high_scores.h"

#include "core/high_score_table.h"
#include "core/layout.h"
#include "core/texts.h"
#include "core/world.h"
#include "media/canvas.h"
#include "media/text_styles.h"
#include "media/utf8.h"

namespace quillox {
namespace {

constexpr std::size_t kLongestName = 14;
constexpr int kNameColumnX = 40;
constexpr int kPointsColumnX = 240;

}  // namespace

void EditPlayerName(World& world, std::string_view text) {
  if (!world.flags.nameEntry) return;
  std::string& name = world.settings.playerName;
  if (text == "!") {
    while (!name.empty() && IsContinuationByte(name.back()))
      name.pop_back();
    if (!name.empty()) name.pop_back();
    return;
  }
  if (LetterCount(name) < kLongestName) name += text;
}

void NameEntryKeyDown(World& world, uint16_t key) {
  if (key == kKeyBackspace) EditPlayerName(world, "!");
  if (key == kKeySpace) EditPlayerName(world, " ");
  // Letters come from the key codes: always capitals, never with diacritics.
  if (IsDigitKey(key) || IsLetterKey(key)) EditPlayerName(world, std::string(1, char(key)));
}

void FinishNameEntry(World& world) {
  Settings& s = world.settings;
  InsertHighScore(s, world.counters.score, s.playerName);
  if (world.counters.score >= s.highScorePoints[4]) world.flow.SaveSettings();
  world.flow.ShowMenu();
  world.flags.highScoresShown = true;
  world.flags.nameEntry = false;
}

void DrawNamePrompt(World& world, Canvas& canvas) {
  UsePlayStyle(canvas);
  canvas.DrawCentred(kListTop, text::kNamePrompt);
  canvas.DrawCentred(kListTop + kRowPitch,
                     world.settings.playerName + std::string(text::kNameCursor));
}

void DrawHighScoreTable(World& world, Canvas& canvas) {
  const Settings& s = world.settings;
  UseInvertedStyle(canvas);
  canvas.DrawCentred(kHeadingY, text::kHighScoresTitle);
  UseScreenStyle(canvas);
  for (int row = 0; row < 5; ++row) {
    const int y = kListTop + kRowPitch * row;
    canvas.DrawText(kNameColumnX, y, std::to_string(row + 1) + ". " + s.highScoreNames[row]);
    canvas.DrawText(kPointsColumnX, y, std::to_string(s.highScorePoints[row]));
  }
  canvas.DrawCentred(kPressEscY, text::kPressEsc);
}

}  // namespace quillox
