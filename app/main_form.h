#pragma once
// The main window: its components, all shared state of the game, and the handlers the message
// loop calls. The window and the simulator both drive the game only through these handlers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/display.h"
#include "app/frame_timer.h"
#include "app/game_state.h"
#include "app/random.h"
#include "media/image_catalogue.h"
#include "media/input_devices.h"
#include "media/wave_catalogue.h"
#include "platform/api/platform.h"
#include "playfield/level_text.h"
#include "playfield/sprite_engine.h"
#include "screens/settings_store.h"

namespace quillox {

class MainForm {
 public:
  // Loads the window's components: the pictures, the waves and the level text.
  explicit MainForm(Platform& platform);
  ~MainForm();
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // Start-up: the checks of the machine, the palette, full screen or window, the settings and
  // the logo. `firstArgument` is the program's first command-line argument, or empty.
  void FormCreate(std::string_view firstArgument);
  void FormKeyDown(uint16_t key);
  void FormKeyUp(uint16_t key);
  // The frame: input, sprites, picture, texts.
  void TimerTimer(int32_t lagCount);
  // The program gained or lost activation.
  void TimerActivate();
  void TimerDeactivate();
  // One idle pass of the message loop: fires the frame timer.
  void Idle();
  // The window's close command (also the menu's last line): the display goes, the music stops,
  // nothing is saved.
  void Close();

  // The window is gone and the program is to end with ExitStatus.
  bool Ended() const { return ended_; }
  int ExitStatus() const { return exitStatus_; }
  const std::optional<std::string>& ErrorBoxText() const { return errorBox_; }
  const std::string& Caption() const { return caption_; }
  int32_t LastLagCount() const { return lastLagCount_; }
  uint64_t TimerEvents() const { return timerEvents_; }

  Platform& platform;

  // The window's components.
  FrameTimer Timer;
  Display DirectDraw;
  SpriteEngine DirectSprite;
  InputDevices DirectInput;
  ImageCatalogue ImageList;
  WaveCatalogue DirectWave;
  LevelText LevelData;
  std::optional<SettingsStore> RegistryStore;

  // Shared state, by lifetime.
  ModeFlags flags;
  GameCounters game;
  Settings settings;
  HiddenSettings hidden;
  ShellState shell;
  Random random;

 private:
  void FormDestroy();
  // Shows the error box and ends the program before it has really started.
  void FailStartUp(const std::string& text);
  void SetCaption(std::string caption);

  std::string caption_;
  std::optional<std::string> errorBox_;
  bool ended_ = false;
  bool destroyed_ = false;
  int exitStatus_ = 0;
  int32_t lastLagCount_ = 0;
  uint64_t timerEvents_ = 0;
};

// The application title, and the window's caption while the program is active.
inline constexpr std::string_view kApplicationTitle = "Quillox";

}  // namespace quillox
