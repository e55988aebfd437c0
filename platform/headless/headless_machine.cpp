/*
 * Runs the game against simulated devices, which the constructor gathers into platform_ for the
 * game to use. Start creates the game and must come before Frame, SendPadKeys and Activate, which
 * use it unchecked. Each Frame moves the clock on by a given time, delivers pad keys and then lets
 * the game work.
 */
#include "platform/headless/headless_machine.h"

#include <algorithm>

#include "app/startup_checks.h"

namespace quillox {
namespace {

// When the font is to be hidden, `hidden` owns the wrapper whose reference is returned, so it must
// already be constructed here and must outlive every use of that reference.
TextRasterizer& ChooseFonts(const MachineSetup& setup, TextRasterizer& fonts,
                            std::unique_ptr<FontsWithoutCourier>& hidden) {
  if (setup.courierInstalled) return fonts;
  hidden = std::make_unique<FontsWithoutCourier>(fonts);
  return *hidden;
}

}  // namespace

std::vector<std::string> FontsWithoutCourier::FamilyNames() {
  std::vector<std::string> names = fonts_.FamilyNames();
  // Each name is tested in a list of its own, so one match does not remove the others.
  std::erase_if(names, [](const std::string& name) { return HasCourierFamily({name}); });
  return names;
}

HeadlessMachine::HeadlessMachine(const MachineSetup& setup, TextRasterizer& fonts,
                                 SettingsStorage& storage)
    : setup_(setup), sound_(setup.soundDevice), platform_{clock,
                                                          screen,
                                                          ChooseFonts(setup, fonts, hiddenCourier_),
                                                          sound_,
                                                          input,
                                                          desktop,
                                                          storage} {
  desktop.dpi = setup.dpi;
  input.joystick.attached = setup.joystick;
}

void HeadlessMachine::Start() {
  game_ = std::make_unique<Game>(platform_);
  // Hooked up before the game starts, so that sounds from its start are recorded too. The callback
  // holds `this`, so the machine must stay where it is in memory.
  game_->world.sounds.onAction = [this](const WaveItem& item, WaveAction action) {
    sounds.push_back({item.name, action});
  };
  game_->Start(setup_.arguments.empty() ? "" : setup_.arguments.front());
  // The game may already end during its start; it is then not activated.
  if (!game_->Ended()) game_->OnActivated();
}

void HeadlessMachine::Frame(uint32_t ms) {
  // The clock moves first, so the pad keys and the game both see the new time.
  clock.Advance(ms);
  SendPadKeys();
  game_->Idle();
}

void HeadlessMachine::SendPadKeys() {
  input.SendPadKeys(clock.Ticks(), [this](uint16_t key, bool down) {
    if (down) {
      game_->OnKeyDown(key);
    } else {
      game_->OnKeyUp(key);
    }
  });
}

void HeadlessMachine::Activate(bool active) {
  // Input and screen change before the game is told, so its handlers already find the new state.
  input.active = active;
  screen.SetActive(active);
  if (active) {
    game_->OnActivated();
  } else {
    game_->OnDeactivated();
  }
}

}  // namespace quillox
