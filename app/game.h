// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game: its display, frame timer and world, and the handlers the window's message loop
// calls. The window and the simulator both drive the game only through these handlers. It is
// also the shell that makes the screen changes the rules and screens ask for. The frame itself is
// in app/frame_loop.h, the keys' rules in app/key_handlers.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/display.h"
#include "app/frame_timer.h"
#include "app/key_handlers.h"
#include "app/replay_session.h"
#include "app/world.h"
#include "core/screen_flow.h"
#include "platform/api/platform.h"

namespace quillox {

class Game final : public ScreenFlow {
 public:
  // Loads the pictures, the waves and the level text.
  explicit Game(Platform& platform);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Start-up: the checks of the machine, the palette, the settings, full screen or window and
  // the logo. `firstArgument` is the program's first command-line argument, or empty: then the
  // settings choose between full screen and window. `aspect`, when given, is this run's over the
  // settings' one.
  void Start(std::string_view firstArgument, std::optional<PictureAspect> aspect = {});
  // A key event: its virtual-key code and where the key sits on the keyboard (a USB HID usage
  // id, SDL's scancode; 0 for a pad's key or one the machine cannot place).
  void OnKeyDown(uint16_t key, uint16_t physicalKey);
  void OnKeyUp(uint16_t key, uint16_t physicalKey);
  // The frame: input, sprites, picture, texts.
  void RunFrame(int32_t lagCount);
  // The program gained or lost activation.
  void OnActivated();
  void OnDeactivated();
  // The pad the game was reading went away (pulled out, switched off).
  void OnPadRemoved();
  // One idle pass of the message loop: fires the frame timer.
  void Idle();
  // The window's close command (also the menu's last line): the display goes, the music stops,
  // nothing is saved but the replay of a game in play.
  void Close();
  // Plays the replay `text` (from a file the player named, `shownName`) from the next frame, or
  // once the logo is gone; a replay that cannot be played is refused at once, with one line.
  void WatchReplay(std::string_view text, std::string_view shownName);
  bool WatchingReplay() const { return replays_.Watching() || replays_.Loaded(); }
  // The replay being watched has played its last frame.
  bool ReplayWatched() const { return replays_.WatchEnded(); }

  // The window is gone and the program is to end with ExitStatus.
  bool Ended() const { return ended_; }
  int ExitStatus() const { return exitStatus_; }
  const std::optional<std::string>& ErrorBoxText() const { return errorBox_; }
  const std::string& Caption() const { return caption_; }
  int32_t LastLagCount() const { return lastLagCount_; }
  uint64_t FrameCount() const { return frameCount_; }

  // The screen changes (core/screen_flow.h).
  void FadeTo(Rgb target, int32_t milliseconds) override;
  void ShowMenu() override;
  void ShowHelp() override;
  void NewGame() override;
  void ShowEditor() override;
  void TestPlay() override;
  void SaveSettings() override;
  PictureMode PictureInForce() const override;
  void ShowPicture(const PictureMode& mode) override;
  void Quit() override { Close(); }
  void WatchReplayOf(std::size_t pack, int row) override;
  void LeaveReplay() override;
  void NameEntered(const std::string& name) override;

  Platform& platform;
  FrameTimer frameTimer;
  Display display;
  World world;

 private:
  // Shows the error box and ends the program before it has really started.
  void FailStartUp(const std::string& text);
  void SetCaption(std::string caption);
  // A game in play stops as after P, and P (or Start) goes on; elsewhere nothing changes.
  void PauseGameInPlay();
  // Speaks the language the command line, the settings or the desktop ask for (in that order),
  // whenever the settings' choice has changed since it was last followed.
  void FollowLanguage();

  KeyHandlers keys_{world.shell, world.play.counters};
  ReplaySession replays_;

  // The levels a test play stands in for, put back when it ends.
  std::optional<LevelText> levelsBeforeTestPlay_;
  LanguageWishes languageWishes_;
  std::optional<std::string> followedSetting_;           // the language setting last followed
  PictureAspect aspect_ = PictureAspect::kSquarePixels;  // the one shown
  std::string caption_;
  std::optional<std::string> errorBox_;
  bool ended_ = false;
  int exitStatus_ = 0;
  int32_t lastLagCount_ = 0;
  uint64_t frameCount_ = 0;
};

}  // namespace quillox
