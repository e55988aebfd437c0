#include "platform/headless/headless_machine.h"

#include <algorithm>

#include "app/startup_checks.h"

namespace quillox {
namespace {

TextRasterizer& ChooseFonts(const MachineSetup& setup, TextRasterizer& fonts,
                            std::unique_ptr<FontsWithoutCourier>& hidden) {
  if (setup.courierInstalled) return fonts;
  hidden = std::make_unique<FontsWithoutCourier>(fonts);
  return *hidden;
}

}  // namespace

std::vector<std::string> FontsWithoutCourier::FamilyNames() {
  std::vector<std::string> names = fonts_.FamilyNames();
  std::erase_if(names, [](const std::string& name) { return HasCourierFamily({name}); });
  return names;
}

HeadlessMachine::HeadlessMachine(const MachineSetup& setup, TextRasterizer& fonts)
    : setup_(setup),
      sound_(setup.soundDevice),
      platform_{clock, screen, ChooseFonts(setup, fonts, hiddenCourier_), sound_, input, desktop} {
  desktop.dpi = setup.dpi;
  input.joystick.attached = setup.joystick;
}

void HeadlessMachine::Start() {
  form_ = std::make_unique<MainForm>(platform_);
  form_->DirectWave.onAction = [this](const WaveItem& item, WaveAction action) {
    sounds.push_back({item.Name, action});
  };
  form_->FormCreate(setup_.firstArgument);
  if (!form_->Ended()) form_->TimerActivate();
}

void HeadlessMachine::Frame(uint32_t ms) {
  clock.Advance(ms);
  form_->Idle();
}

void HeadlessMachine::Activate(bool active) {
  input.active = active;
  screen.SetActive(active);
  if (active) {
    form_->TimerActivate();
  } else {
    form_->TimerDeactivate();
  }
}

}  // namespace quillox
