// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game on the simulated machine, with a screen that converts every picture through the
// palette as the window's software path does, brought to a moment worth measuring: the main menu
// with nothing moving, or play on a level of 98 bricks with the ball served and riding on the
// paddle, which the player sweeps left and right (every brick and the ball test their collisions
// each frame, every picture differs from the last, and nothing breaks, so every frame costs the
// same).
//
// The benchmarks and the instruction count share it; the count also builds it against older trees
// to compare with them, so it uses only what the game has long offered.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "app/game.h"
#include "frontends/common/built_in_font_list.h"
#include "frontends/common/memory_level_shelf.h"
#include "frontends/common/memory_replay_shelf.h"
#include "frontends/common/palette_conversion.h"
#include "frontends/headless/headless_desktop.h"
#include "frontends/headless/memory_settings_storage.h"
#include "frontends/headless/scripted_input.h"
#include "frontends/headless/silent_sound_device.h"
#include "frontends/headless/virtual_clock.h"

namespace quillox {
// The built-in fonts were called BuiltInFontList in older trees; whichever this tree defines is
// the one used.
class BuiltInFonts;
class BuiltInFontList;
}  // namespace quillox

namespace quillox::bench {

template <class T, class = void>
struct IsDefined : std::false_type {};
template <class T>
struct IsDefined<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};
using TreeFonts = std::conditional_t<IsDefined<BuiltInFonts>::value, BuiltInFonts, BuiltInFontList>;

// A screen that does what the window's does with a picture, short of showing it: converts it
// through the palette to true colour. A palette change waits for the next vertical blank of the
// simulated clock, as the fades expect.
class ConvertingScreen : public ScreenDevice {
 public:
  // Whether a picture equal to the last one shown is converted again. The window skips it (so a
  // still screen costs only the comparison); play changes every picture anyway, and its figure
  // counts the conversion of each without the comparison.
  enum class Repeats { kConvert, kSkip };

  ConvertingScreen(VirtualClock& clock, Repeats repeats) : clock_(clock), repeats_(repeats) {}
  bool Open(bool, std::string&) override { return true; }
  void Close() override {}
  SurfaceState Poll() override { return SurfaceState::kReady; }
  void Present(const ScreenPixels& pixels, const ColorTable& palette) override {
    if (repeats_ == Repeats::kSkip) {
      if (pixels == shown_ && palette == palette_) return;
      shown_ = pixels;
      palette_ = palette;
    }
    ConvertThroughPalette(pixels, palette, argb_.data());
    ++conversions_;
  }
  void LoadPalette(const ColorTable&, bool waitVBlank) override {
    if (waitVBlank) clock_.AdvanceToNextVBlank();
  }
  bool FullScreen() const override { return false; }
  void SetFullScreen(bool) override {}
  void SetPixelShape(PixelShape) override {}
  // Read after the run, so the conversions cannot be left out as unused.
  uint32_t LastPixel() const { return argb_.back(); }
  int Conversions() const { return conversions_; }

 private:
  VirtualClock& clock_;
  Repeats repeats_;
  ScreenPixels shown_{};
  ColorTable palette_{};
  std::vector<uint32_t> argb_ = std::vector<uint32_t>(kScreenWidth * kScreenHeight);
  int conversions_ = 0;
};

class BenchGame {
 public:
  explicit BenchGame(ConvertingScreen::Repeats repeats = ConvertingScreen::Repeats::kConvert)
      : screen_(clock_, repeats) {
    game_.Start("-nofullscreen");
    game_.OnActivated();  // a program in the background runs no frames
  }

  // Ends the logo: the main menu is up and stands still. False if it is not.
  bool ToStillMenu() {
    game_.OnKeyUp(kKeySpace,
                  PhysicalKeyOnUsKeyboard(kKeySpace));  // the logo ends on the next frame
    for (int i = 0; i < 3; ++i)
      Frame();
    return game_.world.flags.menuActive && !game_.world.flags.logoShown;
  }

  // From the menu, a new game on level 20 (98 bricks) until the ball is served; from then on the
  // player sweeps the paddle. False if the ball is not served. The game starts as Enter on
  // "NOVÁ HRA" starts it, unless `start` starts it otherwise.
  template <class Start>
  bool ToPlay(Start start) {
    if (!ToStillMenu()) return false;
    game_.world.shell.hidden.startLevel = 20;
    start(game_);
    for (int i = 0; i < 1000 && game_.world.play.counters.ballsInPlay == 0; ++i)
      Frame();
    sweeping_ = true;
    return game_.world.play.counters.ballsInPlay == 1 && game_.world.play.counters.bricksLeft == 98;
  }
  bool ToPlay() {
    return ToPlay([](Game& game) {
      game.OnKeyDown(kKeyEnter, PhysicalKeyOnUsKeyboard(kKeyEnter));  // "NOVÁ HRA"
    });
  }

  // One timer event, 16 ms after the last. A sweep holds Left for 20 frames, then Right for 20
  // (96 pixels each way at the normal speed), keeping the paddle well inside the walls.
  void Frame() {
    if (sweeping_) {
      const bool left = sweepFrames_++ / 20 % 2 == 0;
      input_.keys[kKeyLeft] = left;
      input_.keys[kKeyRight] = !left;
    }
    clock_.Advance(16);
    game_.Idle();
  }

  Game& game() { return game_; }
  MemoryReplayShelf& Replays() { return replays_; }
  const ConvertingScreen& screen() const { return screen_; }
  uint32_t LastPixel() const { return screen_.LastPixel(); }

 private:
  VirtualClock clock_;
  ConvertingScreen screen_;
  TreeFonts fonts_;
  SilentSoundDevice sound_{false};
  ScriptedInput input_;
  HeadlessDesktop desktop_;
  MemorySettingsStorage storage_;
  MemoryLevelShelf shelf_;
  MemoryReplayShelf replays_;
  Platform platform_{clock_, screen_, fonts_, sound_, input_, desktop_, storage_, shelf_, replays_};
  Game game_{platform_};
  bool sweeping_ = false;
  long sweepFrames_ = 0;
};

// The least any frame must cost: clearing the 320 × 200 picture and converting it once through a
// 256-entry palette to true colour.
class FloorFrame {
 public:
  FloorFrame() {
    for (int i = 0; i < 256; ++i) {
      const auto v = static_cast<uint8_t>(i);
      palette_[i] = {v, v, v, 0};
    }
  }
  void Frame() {
    pixels_.fill(0);
    ConvertThroughPalette(pixels_, palette_, argb_.data());
  }
  uint32_t LastPixel() const { return argb_.back(); }

 private:
  ScreenPixels pixels_{};
  ColorTable palette_{};
  std::vector<uint32_t> argb_ = std::vector<uint32_t>(kScreenWidth * kScreenHeight);
};

}  // namespace quillox::bench
