/*
 * Builds the window object, brings the game up to its logo and takes everything down again. The
 * constructor ties the frame timer and the sprites' surface to the display's events, so frames
 * start once the display is initialised and stop as it is finalised. FormCreate runs its checks in
 * order, and a failed one goes through FailStartUp to Close. Afterwards Idle drives the frames
 * until Close sets ended_, which turns later calls of both into no-ops.
 */
#include "app/main_form.h"

#include "app/screen_flow.h"
#include "app/startup_checks.h"
#include "screens/settings_values.h"

namespace quillox {

MainForm::MainForm(Platform& platform_)
    : platform(platform_),
      Timer(platform_.clock),
      DirectDraw(platform_.screen, platform_.fonts),
      DirectInput(platform_.input),
      DirectWave(platform_.sound) {
  caption_ = std::string(kApplicationTitle);
  DirectDraw.OnSurfacesMade = [this](const ColorTable& palette) {
    ImageList.ConvertForDisplay(palette);
  };
  DirectDraw.OnInitialize = [this] {
    DirectSprite.SetSurface(&DirectDraw.BackSurface());
    Timer.SetEnabled(true);
  };
  // Undoes OnInitialize in reverse: the timer stops before the sprites lose the back surface,
  // which they only borrow.
  DirectDraw.OnFinalize = [this] {
    Timer.SetEnabled(false);
    DirectSprite.SetSurface(nullptr);
  };
  DirectInput.UpdateInput();
}

MainForm::~MainForm() {
  if (!ended_) Close();
}

void MainForm::FormCreate(std::string_view firstArgument) {
  if (!HasCourierFamily(platform.fonts.FamilyNames())) {
    FailStartUp("Chyba: Nelze načíst fonty!");
    return;
  }
  if (const auto error = ResolutionError(platform.desktop.LogicalDpi())) {
    FailStartUp(*error);
    return;
  }

  const ColorTable palette = ImageList.BuildColorTable();
  DirectDraw.DisplayColorTable = palette;
  DirectDraw.DefaultColorTable = palette;
  DirectDraw.UpdateDisplayPalette();  // not initialised yet: takes effect with the display

  platform.desktop.HidePointer();
  // Only this exact first argument keeps the window; anything else takes the whole screen.
  const bool fullScreen = firstArgument != "-nofullscreen";
  try {
    DirectDraw.InitializeDisplay(fullScreen);
  } catch (const DisplayError& error) {
    FailStartUp(error.what());
    return;
  }

  // Every run starts from the same conditions, whatever an earlier run chose.
  flags.BallLaunched = false;
  flags.GameOver = false;
  flags.DemoMode = false;
  flags.Paused = false;
  flags.ClearPlayfield = false;
  flags.NameEntry = false;
  flags.LogoShown = false;
  flags.SecretSettingsShown = false;
  flags.SecretUnlocked = false;
  hidden = HiddenSettings{};
  hidden.BonusCycle = 1000;
  hidden.StartLives = 2;
  hidden.StartLevel = 1;
  hidden.StartScore = 0;

  // Opened only once the display is up, so a start that failed earlier leaves the store empty.
  RegistryStore.emplace(SettingsStore::DefaultFolder());
  LoadSettings(*RegistryStore, settings);
  flags.MusicPlaying = false;
  ShowLogo(*this);
}

void MainForm::FailStartUp(const std::string& text) {
  platform.desktop.ShowErrorBox(text);
  // Text and exit status are set before Close, so they are in place by the time Ended() turns
  // true.
  errorBox_ = text;
  exitStatus_ = 1;
  Close();
}

void MainForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  DirectWave.Stop(DirectWave.FindWave("hudba"));  // whether it plays or not; nothing is saved
  RegistryStore.reset();
}

void MainForm::TimerActivate() {
  SetCaption(std::string(kApplicationTitle));
}

void MainForm::TimerDeactivate() {
  SetCaption(std::string(kApplicationTitle) + " [Pauza]");
}

void MainForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  platform.desktop.SetCaption(caption_);
}

void MainForm::Idle() {
  if (ended_) return;
  // Tests whether a lag came back, not its value: a lag of 0 still runs a frame.
  if (const auto lag = Timer.Fire()) TimerTimer(*lag);
}

void MainForm::Close() {
  if (ended_) return;
  // Set before the teardown, so a Close reached again from within it returns at once.
  ended_ = true;
  DirectDraw.Finalize();
  FormDestroy();
  DirectSprite.Clear();
}

}  // namespace quillox
