// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen changes that belong to the game's shell (app/): the fades, the menu, the help pages,
// a new game, the settings file and the end of the program. The screens and the rules of play
// below the shell ask for them through this door, and never see the display or the window.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "platform/api/color.h"

namespace quillox {

// How long the screen changes take, in milliseconds.
inline constexpr int32_t kScreenFadeMs = 300;  // between the menu, its screens and play
inline constexpr int32_t kQuitFadeMs = 1100;   // "KONEC": the last fade, then a short rest
inline constexpr int32_t kQuitRestMs = 200;
inline constexpr int32_t kLogoFadeMs = 1200;  // the logo's end: to white, then to black,
inline constexpr int32_t kLogoRestMs = 1000;  // then black for a while before the menu

class ScreenFlow {
 public:
  // Fades the palette toward `target` over `milliseconds`, blocking, and leaves the screen filled
  // with it.
  virtual void FadeTo(Rgb target, int32_t milliseconds) = 0;
  // The main menu, with the music unless it already plays.
  virtual void ShowMenu() = 0;
  // The help pages from page 1; nothing if they are already up.
  virtual void ShowHelp() = 0;
  // A game, or a demo when the demo flag is set.
  virtual void NewGame() = 0;
  // The level editor over the menu: back where it was after a test play, else asking what to
  // edit.
  virtual void ShowEditor() = 0;
  // A game of the one level the editor shows, which ends back in the editor.
  virtual void TestPlay() = 0;
  // Writes the settings and the high-score table to the settings file.
  virtual void SaveSettings() = 0;
  // How the picture is shown now, and a change of it, made at once (full screen as Alt+Enter
  // makes it). Neither touches the settings.
  virtual PictureMode PictureInForce() const = 0;
  virtual void ShowPicture(const PictureMode& mode) = 0;
  // The window's close command: the program ends, nothing is saved.
  virtual void Quit() = 0;
  // The game of row `row` (0 first) of the table of the pack at `pack` in the list, played again;
  // where none can be, the table says so.
  virtual void WatchReplayOf(std::size_t pack, int row) = 0;
  // Back from a replay to the table.
  virtual void LeaveReplay() = 0;
  // A name entry put `name` in the table with the game just ended.
  virtual void NameEntered(const std::string& name) = 0;

 protected:
  ~ScreenFlow() = default;
};

}  // namespace quillox
