// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/level_editor.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/layout.h"
#include "core/pack_file_name.h"
#include "core/shell.h"
#include "core/texts.h"
#include "media/canvas.h"
#include "media/canvas_font.h"
#include "media/level_pack.h"
#include "media/level_text.h"
#include "media/text_styles.h"
#include "media/utf8.h"
#include "screens/high_scores.h"

namespace quillox {
namespace {

using Step = EditorSession::Step;

// The status area under the grid: three lines, the last one ending at the picture's foot.
constexpr int kStatusLeft = 2;
constexpr int kStatusRight = kScreenWidth - 2;
constexpr int kStatusTop = 160;
constexpr int kStatusPitch = 13;
constexpr int kStatusLines[] = {kStatusTop, kStatusTop + kStatusPitch,
                                kStatusTop + 2 * kStatusPitch};
// The chosen brick's picture opens the second line, the hints follow it.
constexpr int kChosenBrickY = kStatusTop + kStatusPitch - 1;
constexpr int kHintsX = kStatusLeft + static_cast<int>(kBrickWidth) + 6;
// The sliding row's mark stands on the left wall, beside its row.
constexpr int kSlidingMarkX = 7;
// The cursor: a box over the cell, steady for a moment after it moves, then blinking.
constexpr uint32_t kCursorSteadyMs = 500;
constexpr uint32_t kCursorBlinkMs = 600;
constexpr uint32_t kCursorShownMs = 400;
// How long a notice (saved, could not save, ...) stays.
constexpr uint32_t kNoticeMs = 3000;
// The chooser shows this many lines at once, between its heading and "Stiskni ESC...".
constexpr int kChoiceLines = (kPressEscY - kListTop) / kRowPitch;
// Mouse motion, in the window's pixels, that moves the cursor one cell.
constexpr int kMouseCellX = 24;
constexpr int kMouseCellY = 18;
// The built-in set's level whose bricks all slide; a copy marks every row of it sliding.
constexpr std::size_t kBuiltInSlidingLevel = 30;

int CellX(int column) {
  return static_cast<int>(kBrickGridLeft + kBrickWidth * column);
}
int CellY(int row) {
  return static_cast<int>(kBrickGridTop + kBrickHeight * row);
}

std::string BrickPicture(char kind) {
  return std::string("kostka") + kind;
}

// The built-in set as a pack, read as the game's own loader reads it: a row's first character
// is no column, the fourteen after it are.
LevelPack BuiltInAsPack(PackInfo info) {
  const LevelText text;
  LevelPack pack;
  pack.info = std::move(info);
  PackLevel level;
  for (std::size_t line = 0; line < text.LineCount(); ++line) {
    const std::string_view row = text.Line(line);
    if (row == "konec_hry") break;
    if (row != "konec_levelu") {
      std::string cells(" ");
      if (row.size() > 1) cells += row.substr(1, kLevelColumns);
      level.rows.push_back(cells);
      continue;
    }
    if (pack.levels.size() + 1 == kBuiltInSlidingLevel) {
      for (std::string& slides : level.rows)
        slides[0] = kSlidingRowMark;
    }
    pack.levels.push_back(std::move(level));
    level = {};
  }
  return pack;
}

bool NameTaken(const PackChoice& packs, std::string_view name) {
  return std::any_of(packs.packs.begin(), packs.packs.end(),
                     [&](const PackEntry& entry) { return entry.info.name == name; });
}

// `name` with " 2", " 3", ... until no pack has it, cut to fit the header's letters.
std::string FreeName(const PackChoice& packs, std::string_view name, int first) {
  if (first < 2 && !NameTaken(packs, name)) return std::string(name);
  for (int n = std::max(first, 2);; ++n) {
    std::string suffix = " ";
    suffix += std::to_string(n);
    std::string numbered(FirstLetters(name, kMaxPackNameLetters - suffix.size()));
    numbered += suffix;
    if (!NameTaken(packs, numbered)) return numbered;
  }
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A file of the player's folder that some pack other than the one being saved already has.
bool FileTaken(const PackChoice& packs, std::string_view fileName) {
  return std::any_of(packs.packs.begin(), packs.packs.end(), [&](const PackEntry& entry) {
    return entry.origin == PackOrigin::kPlayer && FileNameOf(entry.path) == fileName;
  });
}

void Notify(Shell& shell, const Message& what, std::string detail = {}) {
  EditorSession& session = shell.editor;
  session.notice = what;
  session.noticeDetail = std::move(detail);
  session.noticeMs = shell.clock.Ticks();
}

void Close(Shell& shell) {
  EditorSession& session = shell.editor;
  session = EditorSession{};
  shell.flags.editorShown = false;
  shell.state.menuCursor = 0;
}

void StartEditing(Shell& shell, LevelPack pack, std::string fileName) {
  EditorSession& session = shell.editor;
  session.editing.emplace(std::move(pack));
  session.fileName = std::move(fileName);
  session.step = Step::kEditing;
  session.cursorMovedMs = shell.clock.Ticks();
}

std::string WithoutOuterBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

void Choose(Shell& shell) {
  EditorSession& session = shell.editor;
  if (session.choiceCursor == 0) {
    LevelPack pack;
    pack.info.name = FreeName(shell.packs, session.newPackName, 1);
    return StartEditing(shell, std::move(pack), {});
  }
  const PackEntry& entry = shell.packs.packs[session.choices[session.choiceCursor - 1]];
  // The player's own packs are edited in place; the others are copied, so the built-in set and
  // the shipped packs stay as they are.
  if (entry.origin == PackOrigin::kPlayer)
    return StartEditing(shell, LevelPack{entry.info, entry.pack.levels},
                        std::string(FileNameOf(entry.path)));
  PackInfo info = entry.info;
  info.name = FreeName(shell.packs, info.name, 2);
  StartEditing(shell,
               entry.origin == PackOrigin::kBuiltIn ? BuiltInAsPack(std::move(info))
                                                    : LevelPack{std::move(info), entry.pack.levels},
               {});
}

void ChoosingKeyDown(Shell& shell, uint16_t key) {
  EditorSession& session = shell.editor;
  const auto lines = static_cast<int>(session.choices.size()) + 1;
  const int cursor = session.choiceCursor;
  if (key == kKeyUp || key == kKeyPadUp)
    session.choiceCursor = static_cast<uint8_t>((cursor + lines - 1) % lines);
  if (key == kKeyDown || key == kKeyPadDown)
    session.choiceCursor = static_cast<uint8_t>((cursor + 1) % lines);
  if (key == kKeyEnter || key == kKeyPadA) Choose(shell);
  if (key == kKeyEsc || key == kKeyPadB || key == kKeyPadBack) Close(shell);
}

// The first level without a brick: a pack may not hold one, so it is neither saved nor tried.
std::optional<std::size_t> EmptyLevel(const PackEditing& editing) {
  for (std::size_t level = 0; level < editing.LevelCount(); ++level) {
    if (editing.BrickCount(level) == 0) return level;
  }
  return std::nullopt;
}

bool RefuseEmptyLevel(Shell& shell, std::size_t level) {
  shell.editor.editing->ShowLevel(level);
  Notify(shell, text::kEditorEmptyLevel, std::to_string(level + 1));
  return false;
}

// Puts the saved pack among the packs to choose from at once, in place of the entry of its file.
void ShelvePack(PackChoice& packs, const std::string& path, const LevelPack& pack) {
  PackEntry entry;
  entry.origin = PackOrigin::kPlayer;
  entry.path = path;
  entry.info = pack.info;
  entry.levelCount = pack.levels.size();
  entry.pack = pack;
  const auto same = std::find_if(packs.packs.begin(), packs.packs.end(),
                                 [&](const PackEntry& e) { return e.path == path; });
  if (same != packs.packs.end()) {
    *same = std::move(entry);
  } else {
    packs.packs.push_back(std::move(entry));
  }
}

bool Save(Shell& shell) {
  EditorSession& session = shell.editor;
  PackEditing& editing = *session.editing;
  if (const auto empty = EmptyLevel(editing)) return RefuseEmptyLevel(shell, *empty);
  std::string fileName = session.fileName;
  if (fileName.empty()) {
    fileName = PackFileName(editing.Pack().info.name);
    for (int n = 2; FileTaken(shell.packs, fileName); ++n)
      fileName = NumberedPackFileName(PackFileName(editing.Pack().info.name), n);
  }
  std::string savedPath, error;
  if (!shell.shelf.Save(fileName, FormatLevelPack(editing.Pack()), savedPath, error)) {
    Notify(shell, text::kEditorSaveFailed, error);
    return false;
  }
  session.fileName = fileName;
  editing.MarkSaved();
  ShelvePack(shell.packs, savedPath, editing.Pack());
  Notify(shell, text::kEditorSaved, savedPath);
  return true;
}

void Leave(Shell& shell) {
  if (shell.editor.editing->Changed()) {
    shell.editor.step = Step::kAskingToSave;
    return;
  }
  Close(shell);
}

void TestPlay(Shell& shell) {
  const PackEditing& editing = *shell.editor.editing;
  if (editing.BrickCount(editing.LevelShown()) == 0) {
    RefuseEmptyLevel(shell, editing.LevelShown());
    return;
  }
  shell.editor.notice = {};
  shell.flow.FadeTo(kBlack, kScreenFadeMs);
  shell.flow.TestPlay();
}

bool IsYes(uint16_t key) {
  return key == kKeyEnter || key == kKeyPadA || key == 'A' || key == 'Y' || key == 'J';
}

void AnsweringKeyDown(Shell& shell, uint16_t key) {
  EditorSession& session = shell.editor;
  const bool yes = IsYes(key);
  const bool no = key == 'N' || key == kKeyPadBack;
  const bool stay = key == kKeyEsc || key == kKeyPadB;
  if (!yes && !no && !stay) return;
  if (session.step == Step::kAskingRemoval) {
    if (yes) session.editing->RemoveLevel();
    session.step = Step::kEditing;
    return;
  }
  session.step = Step::kEditing;
  if (stay) return;
  if (no || Save(shell)) Close(shell);
}

// Backspace, Space, digits and letters into the text being typed. Letters come from the key
// codes, as in the name entry: capitals without marks.
// A pad spells as in the name entry: up and down turn the letter, right or A adds it, left or B
// removes the last one, Start ends and Back drops the entry.
void TypeInto(EditorSession& session, uint16_t key, std::size_t maxLetters) {
  std::string& text = session.typedName;
  char& turning = session.padLetter;
  if (key == kKeyPadUp || key == kKeyPadDown)
    turning = TurnedLetter(turning, key == kKeyPadUp ? 1 : -1);
  if (key == kKeyPadRight || key == kKeyPadA) {
    if (LetterCount(text) < maxLetters) text += turning;
    turning = ' ';
  }
  if (key == kKeyPadLeft || key == kKeyPadB) {
    key = kKeyBackspace;
    turning = ' ';
  }
  if (key == kKeyBackspace) {
    while (!text.empty() && IsContinuationByte(text.back()))
      text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  const bool letter = key == kKeySpace || IsDigitKey(key) || IsLetterKey(key);
  if (letter && LetterCount(text) < maxLetters) text += static_cast<char>(key);
  // A letter the pad had picked but not added gives way to typing.
  if (letter || key == kKeyBackspace) turning = ' ';
}

bool EndsTyping(uint16_t key) {
  return key == kKeyEnter || key == kKeyPadStart;
}
bool DropsTyping(uint16_t key) {
  return key == kKeyEsc || key == kKeyPadBack;
}

// The author follows the name: Enter takes it (blank: none), Esc keeps the one the pack had.
void AuthoringKeyDown(Shell& shell, uint16_t key) {
  EditorSession& session = shell.editor;
  TypeInto(session, key, kMaxPackAuthorLetters);
  if (EndsTyping(key)) session.editing->SetAuthor(WithoutOuterBlanks(session.typedName));
  if (EndsTyping(key) || DropsTyping(key)) session.step = Step::kEditing;
}

void NamingKeyDown(Shell& shell, uint16_t key) {
  EditorSession& session = shell.editor;
  TypeInto(session, key, kMaxPackNameLetters);
  if (DropsTyping(key)) session.step = Step::kEditing;
  if (!EndsTyping(key)) return;
  const std::string trimmed = WithoutOuterBlanks(session.typedName);
  if (trimmed.empty()) return;  // a pack needs a name
  // Two packs of one name cannot both be chosen, and the tables are kept by name.
  const bool taken =
      std::any_of(shell.packs.packs.begin(), shell.packs.packs.end(), [&](const PackEntry& entry) {
        const bool ownFile = !session.fileName.empty() && entry.origin == PackOrigin::kPlayer &&
                             FileNameOf(entry.path) == session.fileName;
        return entry.info.name == trimmed && !ownFile;
      });
  if (taken) return Notify(shell, text::kEditorNameTaken);
  session.editing->Rename(trimmed);
  session.notice = {};
  session.typedName = session.editing->Pack().info.author;
  session.padLetter = ' ';
  session.step = Step::kAuthoring;
}

void StartNaming(Shell& shell) {
  EditorSession& session = shell.editor;
  session.typedName = session.editing->Pack().info.name;
  session.padLetter = ' ';
  session.notice = {};
  session.step = Step::kNaming;
}

void EditingKeyDown(Shell& shell, uint16_t key, uint16_t physicalKey, bool ctrl) {
  EditorSession& session = shell.editor;
  PackEditing& editing = *session.editing;
  const GridCell cursorBefore = editing.Cursor();
  switch (key) {
    case kKeyLeft:
    case kKeyPadLeft:
      editing.MoveCursor(-1, 0);
      break;
    case kKeyRight:
    case kKeyPadRight:
      editing.MoveCursor(1, 0);
      break;
    case kKeyUp:
    case kKeyPadUp:
      editing.MoveCursor(0, -1);
      break;
    case kKeyDown:
    case kKeyPadDown:
      editing.MoveCursor(0, 1);
      break;
    case kKeySpace:
    case kKeyEnter:
    case kKeyPadA:
      editing.Place();
      break;
    case kKeyBackspace:
    case kKey0:
    case kKeyNumpad0:
    case kKeyPadB:
      editing.Erase();
      break;
    case kKeyPadLeftShoulder:
      editing.StepKind(-1);
      break;
    case kKeyPadRightShoulder:
      editing.StepKind(1);
      break;
    case kKeyPadStart:
    case 'T':
      if (!ctrl) TestPlay(shell);
      break;
    case kKeyEsc:
    case kKeyPadBack:
      Leave(shell);
      break;
    case 'S':
      if (ctrl) {
        Save(shell);
      } else {
        editing.ToggleSliding();
      }
      break;
    case 'N':
      if (!ctrl) editing.AddLevel();
      break;
    case 'Z':
      if (ctrl) editing.Undo();
      break;
    case 'Y':
      if (ctrl) editing.Redo();
      break;
    case kKeyF1 + 1:  // F2
      StartNaming(shell);
      break;
    case kKeyF1 + 9:  // F10
      Save(shell);
      break;
    default:
      if ((key > kKey0 && key <= kKey9) || (key > kKeyNumpad0 && key <= kKeyNumpad0 + 9)) {
        editing.ChooseKind(static_cast<char>('0' + (key - (key > kKey9 ? kKeyNumpad0 : kKey0))));
        editing.Place();
      }
      break;
  }
  // The keys that have no code of their own reach the game by their place on the keyboard.
  switch (physicalKey) {
    case kPhysicalDelete:
      if (ctrl) {
        if (editing.LevelCount() > 1) session.step = Step::kAskingRemoval;
      } else {
        editing.Erase();
      }
      break;
    case kPhysicalInsert:
      editing.AddLevel();
      break;
    case kPhysicalPageUp:
      if (ctrl) {
        editing.MoveLevel(-1);
      } else if (editing.LevelShown() > 0) {
        editing.ShowLevel(editing.LevelShown() - 1);
      }
      break;
    case kPhysicalPageDown:
      if (ctrl) {
        editing.MoveLevel(1);
      } else {
        editing.ShowLevel(editing.LevelShown() + 1);
      }
      break;
    default:
      break;
  }
  if (session.editing && !(session.editing->Cursor() == cursorBefore))
    session.cursorMovedMs = shell.clock.Ticks();
}

// The cell's box with the kind chosen in it, in the menus' highlight.
void DrawCursor(const PackEditing& editing, Canvas& canvas) {
  const GridCell cell = editing.Cursor();
  const std::string box = std::string(" ") + editing.Kind() + " ";
  canvas.DrawText(CellX(cell.column) + 1, CellY(cell.row) + 1, box, kInvertedStyle);
}

bool CursorShown(const EditorSession& session, uint32_t now) {
  const uint32_t since = now - session.cursorMovedMs;
  return since < kCursorSteadyMs || (since - kCursorSteadyMs) % kCursorBlinkMs < kCursorShownMs;
}

std::string Joined(const Canvas& canvas, const Message& label, std::string_view value) {
  return std::string(canvas.Tr(label)) + std::string(value);
}

// A line that would run off the picture keeps its end: a path's file name matters most.
std::string FittingEnd(std::string line, int left) {
  const auto room = static_cast<std::size_t>((kStatusRight - left) / kGlyphWidth);
  const std::vector<char32_t> letters = DecodeUtf8(line);
  if (letters.size() <= room) return line;
  constexpr std::string_view kCut = "...";
  std::string cut(kCut);
  for (std::size_t at = letters.size() - room + kCut.size(); at < letters.size(); ++at)
    cut += EncodeUtf8(letters[at]);
  return cut;
}

void DrawStatus(const Shell& shell, Canvas& canvas) {
  const EditorSession& session = shell.editor;
  const PackEditing& editing = *session.editing;
  const std::string name = editing.Pack().info.name + (editing.Changed() ? "*" : "");
  canvas.DrawText(kStatusLeft, kStatusLines[0], name, kPlayStyle);
  const std::string level =
      Joined(canvas, text::kEditorLevel,
             std::to_string(editing.LevelShown() + 1) + "/" + std::to_string(editing.LevelCount()));
  canvas.DrawText(kStatusRight - kGlyphWidth * static_cast<int>(LetterCount(level)),
                  kStatusLines[0], level, kPlayStyle);

  canvas.DrawText(kHintsX, kStatusLines[1], canvas.Tr(text::kEditorHints), kPlayStyle);

  std::string last;
  switch (session.step) {
    case Step::kNaming:
      last = Joined(canvas, text::kEditorNamePrompt,
                    session.typedName + std::string(text::kNameCursor));
      break;
    case Step::kAuthoring:
      last = Joined(canvas, text::kEditorAuthorPrompt,
                    session.typedName + std::string(text::kNameCursor));
      break;
    case Step::kAskingRemoval:
      last = canvas.Tr(text::kEditorRemoveAsk);
      break;
    case Step::kAskingToSave:
      last = canvas.Tr(text::kEditorLeaveAsk);
      break;
    default:
      break;
  }
  const bool noticeShown =
      !session.notice.czech.empty() && shell.clock.Ticks() - session.noticeMs < kNoticeMs;
  if (noticeShown && (last.empty() || session.step == Step::kNaming)) {
    // A notice while naming (the name is taken) stands above the entry.
    const int y = last.empty() ? kStatusLines[2] : kStatusLines[1];
    canvas.DrawText(kStatusLeft, y,
                    FittingEnd(Joined(canvas, session.notice, session.noticeDetail), kStatusLeft),
                    kPlayHighlightStyle);
  }
  if (last.empty() && !noticeShown) last = canvas.Tr(text::kEditorMoreHints);
  if (!last.empty())
    canvas.DrawText(kStatusLeft, kStatusLines[2], FittingEnd(last, kStatusLeft), kPlayStyle);
  // A letter a pad is turning stands in the cursor's place, apart from the text, as in the name
  // entry.
  if (LevelEditorTakesText(session) && session.padLetter != ' ') {
    const int x = kStatusLeft + kGlyphWidth * static_cast<int>(LetterCount(last) -
                                                               LetterCount(text::kNameCursor));
    canvas.DrawText(x, kStatusLines[2], std::string(1, session.padLetter), kPlayHighlightStyle);
    canvas.DrawText(x, kStatusLines[2], text::kNameCursor, kPadLetterCursorStyle);
  }
}

void DrawChoices(const Shell& shell, Canvas& canvas) {
  const EditorSession& session = shell.editor;
  canvas.DrawCentred(kHeadingY, canvas.Tr(text::kEditorChoiceTitle), kInvertedStyle);
  const int lines = static_cast<int>(session.choices.size()) + 1;
  // The list scrolls to keep the highlighted line in view.
  const int first =
      std::clamp(session.choiceCursor - kChoiceLines + 1, 0, std::max(0, lines - kChoiceLines));
  for (int line = first; line < lines && line < first + kChoiceLines; ++line) {
    const std::string text =
        line == 0
            ? std::string(canvas.Tr(text::kEditorNewPack))
            : shell.packs.packs[session.choices[static_cast<std::size_t>(line - 1)]].info.name;
    canvas.DrawCentred(kListTop + kRowPitch * (line - first), text,
                       line == session.choiceCursor ? kInvertedStyle : kScreenStyle);
  }
  canvas.DrawCentred(kPressEscY, canvas.Tr(text::kPressEsc), kScreenStyle);
}

}  // namespace

void OpenLevelEditor(Shell& shell, std::string newPackName) {
  shell.flags.editorShown = true;
  EditorSession& session = shell.editor;
  if (session.step != Step::kClosed) return;
  session.step = Step::kChoosing;
  session.newPackName = std::move(newPackName);
  session.choiceCursor = 0;
  session.choices.clear();
  // Only a pack that can be played can be edited; the list stops where its cursor would.
  for (std::size_t at = 0; at < shell.packs.packs.size() && session.choices.size() < 254; ++at) {
    if (shell.packs.packs[at].Playable()) session.choices.push_back(at);
  }
}

void LevelEditorKeyDown(Shell& shell, uint16_t key, uint16_t physicalKey, bool ctrl) {
  switch (shell.editor.step) {
    case Step::kClosed:
      return;
    case Step::kChoosing:
      return ChoosingKeyDown(shell, key);
    case Step::kEditing:
      return EditingKeyDown(shell, key, physicalKey, ctrl);
    case Step::kNaming:
      return NamingKeyDown(shell, key);
    case Step::kAuthoring:
      return AuthoringKeyDown(shell, key);
    case Step::kAskingRemoval:
    case Step::kAskingToSave:
      return AnsweringKeyDown(shell, key);
  }
}

void LevelEditorMouse(Shell& shell, const MouseReading& mouse) {
  EditorSession& session = shell.editor;
  const bool left = mouse.buttons[0];
  const bool right = mouse.buttons[1];
  const bool leftPressed = left && !session.leftHeld;
  const bool rightPressed = right && !session.rightHeld;
  session.leftHeld = left;
  session.rightHeld = right;
  if (session.step != Step::kEditing) {
    session.mouseX = session.mouseY = 0;
    return;
  }
  PackEditing& editing = *session.editing;
  session.mouseX += mouse.dx;
  session.mouseY += mouse.dy;
  const int columns = session.mouseX / kMouseCellX;
  const int rows = session.mouseY / kMouseCellY;
  session.mouseX -= columns * kMouseCellX;
  session.mouseY -= rows * kMouseCellY;
  if (columns != 0 || rows != 0) {
    editing.MoveCursor(columns, rows);
    session.cursorMovedMs = shell.clock.Ticks();
  }
  if (leftPressed) editing.Place();
  if (rightPressed) editing.Erase();
}

bool LevelEditorTakesText(const EditorSession& session) {
  return session.step == Step::kNaming || session.step == Step::kAuthoring;
}

void PlaceLevelEditorPictures(const EditorSession& session, const ImageCatalogue& images,
                              std::vector<PlacedImage>& placed) {
  if (!session.editing || session.step == Step::kChoosing) return;
  const auto place = [&placed](const ImageItem& image, int left, int top) {
    // A picture is drawn only once the display has converted it.
    if (image.displayPixels.size() == static_cast<std::size_t>(image.Width()) * image.Height())
      placed.push_back({&image, left, top});
  };
  const PackEditing& editing = *session.editing;
  place(images.Find("pozadi"), 0, 0);
  for (int row = 0; row < static_cast<int>(kMaxLevelRows); ++row) {
    for (int column = 0; column < static_cast<int>(kLevelColumns); ++column) {
      const char cell = editing.CellAt({column, row});
      if (cell != PackEditing::kEmptyCell)
        place(images.Find(BrickPicture(cell)), CellX(column), CellY(row));
    }
  }
  place(images.Find(BrickPicture(editing.Kind())), kStatusLeft, kChosenBrickY);
}

void DrawLevelEditor(const Shell& shell, Canvas& canvas) {
  const EditorSession& session = shell.editor;
  if (session.step == Step::kChoosing) return DrawChoices(shell, canvas);
  if (!session.editing) return;
  const PackEditing& editing = *session.editing;
  for (int row = 0; row < static_cast<int>(kMaxLevelRows); ++row) {
    if (editing.RowSlides(row))
      canvas.DrawText(kSlidingMarkX, CellY(row) + 1, std::string(1, kSlidingRowMark), kPlayStyle);
  }
  if (CursorShown(session, shell.clock.Ticks())) DrawCursor(editing, canvas);
  DrawStatus(shell, canvas);
}

}  // namespace quillox
