// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game.h"

#include <string>
#include <vector>

#include "app/fade.h"
#include "app/frame_loop.h"
#include "app/pack_list.h"
#include "app/startup_checks.h"
#include "core/language_choice.h"
#include "core/screen_conditions.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "media/level_pack.h"
#include "media/text_styles.h"
#include "playfield/new_game.h"
#include "quillox_version.h"
#include "screens/help_backdrop.h"
#include "screens/level_editor.h"
#include "screens/maker_logo.h"
#include "screens/menu_picture.h"

namespace quillox {

Game::Game(Platform& machine)
    : platform(machine),
      frameTimer(machine.clock),
      display(machine.screen),
      world(machine, *this),
      replays_(world, machine.replays, machine.desktop, kVersion),
      languageWishes_(machine.desktop.Languages()),
      caption_(text::kTitle) {
  display.onSurfacesMade = [this](const ColorTable& palette) {
    world.play.images.ConvertForDisplay(palette);
  };
  display.onInitialize = [this] { frameTimer.SetEnabled(true); };
  display.onFinalize = [this] { frameTimer.SetEnabled(false); };
  world.play.input.Update();
}

Game::~Game() {
  if (!ended_) Close();
}

namespace {

PixelShape ShapeOf(PictureAspect aspect) {
  return aspect == PictureAspect::kFourThree ? PixelShape::kTall : PixelShape::kSquare;
}

}  // namespace

void Game::Start(std::string_view firstArgument, std::optional<PictureAspect> aspect) {
  // The refusals come before the settings are read: they speak the desktop's language.
  FollowLanguage();
  const Language& language = display.Speaking();
  if (!platform.fonts.HasCourier()) {
    FailStartUp(std::string(language.Tr(text::kNoFont)));
    return;
  }
  if (const auto error = ResolutionError(platform.desktop.LogicalDpi(), language)) {
    FailStartUp(*error);
    return;
  }

  const ColorTable palette = world.play.images.BuildPalette();
  display.screenPalette = palette;
  display.defaultPalette = palette;
  display.UpdatePalette();  // not initialised yet: takes effect with the display

  platform.desktop.HidePointer();
  // The settings come before the display: they say how to show the picture.
  world.shell.settingsFile.Load(world.shell.settings);
  // Once, so that the terminal names every bad pack; the list keeps them for the chooser.
  std::vector<std::string> packProblems;
  world.shell.packs = ListPacks(world.shell.shelf.List(), packProblems);
  for (const std::string& line : packProblems)
    platform.desktop.Warn(line);
  const Settings& settings = world.shell.settings;
  // Only this exact first argument keeps the window; any other takes the whole screen; without
  // one, the settings' choice.
  const bool fullScreen =
      firstArgument.empty() ? settings.fullScreen : firstArgument != "-nofullscreen";
  aspect_ = aspect.value_or(settings.aspect);
  platform.screen.SetPixelShape(ShapeOf(aspect_));
  try {
    display.Initialize(fullScreen);
  } catch (const DisplayError& error) {
    FailStartUp(error.what());
    return;
  }

  world.shell.sounds.SetVolumes(settings.musicVolume, settings.effectsVolume);
  FollowLanguage();
  ShowLogo(world.shell, world.play.sprites, world.play.images);
}

void Game::FailStartUp(const std::string& text) {
  platform.desktop.ShowErrorBox(text);
  errorBox_ = text;
  exitStatus_ = 1;
  Close();
}

// In the background the frames stand still (the display is not ready), so the caption's pause
// is a real one; the sounds hold with them and go on where they were. A game comes back in its
// own pause: in full screen the player never saw the caption's, and the ball must not be flying
// before the hands are back on the keys.
void Game::OnActivated() {
  SetCaption(std::string(text::kTitle));
  platform.sound.SetMuted(false);
  PauseGameInPlay();
}

void Game::OnDeactivated() {
  SetCaption(std::string(text::kTitle) +
             std::string(display.Speaking().Tr(text::kInactiveCaptionSuffix)));
  platform.sound.SetMuted(true);
  platform.desktop.KeepPointer(false);
}

// Only a pad that steers play stops it: in keyboard mode its keys, in joystick mode its stick.
// A mouse player does not need it, so the ball must not stop for a pad nobody holds.
void Game::OnPadRemoved() {
  if (world.play.input.keyboardEnabled || world.play.input.joystickEnabled) PauseGameInPlay();
}

void Game::PauseGameInPlay() {
  if (GameInPlay(world.flags)) world.flags.paused = true;
}

void Game::FollowLanguage() {
  const std::string& setting = world.shell.settings.language;
  if (followedSetting_ == setting) return;
  followedSetting_ = setting;
  display.Speak(Language::Named(ChosenLanguage(languageWishes_, setting, Language::Codes())));
}

void Game::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  platform.desktop.SetCaption(caption_);
}

void Game::OnKeyDown(uint16_t key, uint16_t physicalKey) {
  if (!ended_) keys_.OnKeyDown(key, physicalKey);
}

void Game::OnKeyUp(uint16_t key, uint16_t physicalKey) {
  if (!ended_) keys_.OnKeyUp(key, physicalKey);
}

void Game::RunFrame(int32_t lagCount) {
  lastLagCount_ = lagCount;
  ++frameCount_;
  FollowLanguage();
  // Once the logo is gone, between two sprite passes, as a key would start a game.
  const bool logoGone = world.flags.menuActive || !world.flags.logoShown;
  if (replays_.Loaded() && logoGone && display.IsReady()) replays_.WatchLoaded();
  quillox::RunFrame(world.play, world.shell, display, platform.desktop, replays_, lagCount);
}

void Game::WatchReplay(std::string_view text, std::string_view shownName) {
  replays_.Load(text, shownName);
}

void Game::WatchReplayOf(std::size_t pack, int row) {
  replays_.WatchRow(pack, row);
}

void Game::LeaveReplay() {
  if (!replays_.Watching()) return;
  replays_.StopWatching();
  FadeTo(kBlack, kScreenFadeMs);
  // Back on the table the player came from, and from there on the menu's line they chose it
  // with: the menu under it is made anew, its cursor is not.
  const uint8_t menuCursor = world.shell.state.menuCursor;
  ShowMenu();
  world.shell.state.menuCursor = menuCursor;
  world.flags.highScoresShown = true;
}

void Game::NameEntered(const std::string& name) {
  replays_.NameLastReplay(name);
}

void Game::Idle() {
  if (ended_) return;
  if (const auto lag = frameTimer.Fire()) RunFrame(*lag);
}

void Game::Close() {
  if (ended_) return;
  ended_ = true;
  replays_.FinishRecording();
  display.Finalize();
  // The music stops whether it plays or not; nothing is saved.
  WaveCatalogue& waves = world.shell.sounds.Waves();
  waves.Stop(waves.Find(WaveName(Sound::kMusic)));
  world.play.sprites.Clear();
  platform.desktop.KeepPointer(false);
}

// The screen changes the shell makes for the screens and rules below it. Screens are not objects:
// each is a combination of the mode flags, and these set them and make the screen's picture
// sprite.

void Game::FadeTo(Rgb target, int32_t milliseconds) {
  quillox::FadeTo(display, platform.clock, target, milliseconds);
}

void Game::ShowMenu() {
  // Esc left the game, or it ended and its player is done with it; no replay runs on the menu.
  replays_.FinishRecording();
  replays_.StopWatching();
  ModeFlags& f = world.flags;
  f.helpShown = false;
  world.shell.sounds.StartMusicGuarded();
  f.clearPlayfield = true;
  f.settingsShown = false;
  f.packChooserShown = false;
  f.menuActive = true;
  f.ballLaunched = false;
  f.demoMode = false;
  f.paused = false;
  world.play.sprites.Create<MenuPicture>(world.play.images, world.flags);
  world.shell.state.menuCursor = 0;
}

void Game::ShowHelp() {
  if (world.flags.helpShown) return;
  world.shell.state.helpPage = 1;
  world.flags.helpShown = true;
  world.play.sprites.Create<HelpBackdrop>(world.play.images, world.flags);
}

void Game::NewGame() {
  world.play.levels = LevelsToPlay(world.shell.packs, world.flags.demoMode);
  if (world.flags.demoMode) {
    replays_.FinishRecording();
  } else {
    replays_.BeginRecording();
  }
  quillox::NewGame(world.play);
}

void Game::ShowEditor() {
  ModeFlags& f = world.flags;
  if (f.testPlay) {
    f.testPlay = false;
    if (levelsBeforeTestPlay_) world.play.levels = std::move(*levelsBeforeTestPlay_);
    levelsBeforeTestPlay_.reset();
  }
  if (!f.menuActive) ShowMenu();
  OpenLevelEditor(world.shell, std::string(display.Speaking().Tr(text::kEditorNewPackName)));
}

// The level shown, alone, is the whole level text of the game: clearing it is the end of the
// levels, which brings the editor back, as losing the last ball does. The game starts at that
// level whatever the hidden settings say, and changes no setting.
void Game::TestPlay() {
  const PackEditing& editing = *world.shell.editor.editing;
  levelsBeforeTestPlay_ = std::move(world.play.levels);
  world.play.levels = LevelTextOf(LevelPack{{}, {editing.ShownLevel()}});
  ModeFlags& f = world.flags;
  f.editorShown = false;
  f.testPlay = true;
  f.demoMode = false;
  HiddenSettings& hidden = world.shell.hidden;
  const int32_t startLevel = hidden.startLevel;
  hidden.startLevel = 1;
  quillox::NewGame(world.play);
  hidden.startLevel = startLevel;
  // "LEVEL 3" for the pack's third level.
  world.play.counters.levelNumber = static_cast<uint16_t>(editing.LevelShown() + 1);
}

PictureMode Game::PictureInForce() const {
  return {platform.screen.FullScreen(), aspect_};
}

void Game::ShowPicture(const PictureMode& mode) {
  if (mode.fullScreen != platform.screen.FullScreen())
    platform.screen.SetFullScreen(mode.fullScreen);
  aspect_ = mode.aspect;
  platform.screen.SetPixelShape(ShapeOf(aspect_));
}

void Game::SaveSettings() {
  world.shell.settingsFile.Save(world.shell.settings);
}

}  // namespace quillox
