#include "screens/high_scores.h"

#include "app/center_x.h"
#include "app/main_form.h"
#include "app/screen_flow.h"
#include "app/text_styles.h"
#include "app/virtual_keys.h"
#include "screens/settings_values.h"

namespace quillox {
namespace {

constexpr std::size_t kLongestName = 14;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t LetterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8)
    count += !IsContinuationByte(c);
  return count;
}

void InsertHighScore(Settings& s, int32_t score, const std::string& name) {
  auto& points = s.HighScorePoints;
  auto insertAt = [&](int row) {
    for (int r = 4; r > row; --r) {
      s.HighScoreNames[r] = s.HighScoreNames[r - 1];
      points[r] = points[r - 1];
    }
    s.HighScoreNames[row] = name;
    points[row] = score;
  };
  // Each test sees the table as the one before left it; in a table in descending order at most
  // one of them succeeds, and a score equal to a row's points goes above that row.
  if (score >= points[0]) insertAt(0);
  for (int row = 1; row < 5; ++row) {
    if (score < points[row - 1] && score >= points[row]) insertAt(row);
  }
}

void EditPlayerName(MainForm& form, std::string_view text) {
  if (!form.flags.NameEntry) return;
  std::string& name = form.settings.PlayerName;
  if (text == "!") {
    while (!name.empty() && IsContinuationByte(name.back()))
      name.pop_back();
    if (!name.empty()) name.pop_back();
    return;
  }
  if (LetterCount(name) < kLongestName) name += text;
}

void NameEntryKeyDown(MainForm& form, uint16_t key) {
  if (key == kKeyBackspace) EditPlayerName(form, "!");
  if (key == kKeySpace) EditPlayerName(form, " ");
  // Letters come from the key codes: always capitals, never with diacritics.
  if (IsDigitKey(key) || IsLetterKey(key)) EditPlayerName(form, std::string(1, char(key)));
}

void FinishNameEntry(MainForm& form) {
  Settings& s = form.settings;
  InsertHighScore(s, form.game.Score, s.PlayerName);
  if (form.game.Score >= s.HighScorePoints[4] && form.RegistryStore) {
    SaveSettings(*form.RegistryStore, s);
  }
  ShowMenu(form);
  form.flags.HighScoresShown = true;
  form.flags.NameEntry = false;
}

void DrawNamePrompt(MainForm& form, Canvas& canvas) {
  UsePlayStyle(canvas);
  canvas.TextOut(CenterX(form, "NAPIŠ SVÉ JMÉNO:"), 90, "NAPIŠ SVÉ JMÉNO:");
  const std::string name = form.settings.PlayerName + "_";
  canvas.TextOut(CenterX(form, name), 104, name);
}

void DrawHighScoreTable(MainForm& form, Canvas& canvas) {
  const Settings& s = form.settings;
  UseInvertedStyle(canvas);
  canvas.TextOut(CenterX(form, "NEJLEPŠÍ HRÁČI"), 62, "NEJLEPŠÍ HRÁČI");
  UseScreenStyle(canvas);
  for (int row = 0; row < 5; ++row) {
    const int y = 90 + 14 * row;
    canvas.TextOut(40, y, std::to_string(row + 1) + ". " + s.HighScoreNames[row]);
    canvas.TextOut(240, y, std::to_string(s.HighScorePoints[row]));
  }
  canvas.TextOut(CenterX(form, "Stiskni ESC..."), 174, "Stiskni ESC...");
}

}  // namespace quillox
