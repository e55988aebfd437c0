#include "screens/help_pages.h"

#include <string>

#include "app/fade.h"
#include "app/main_form.h"
#include "app/text_styles.h"
#include "app/virtual_keys.h"
#include "screens/help_text.h"
#include "screens/hidden_settings.h"

namespace quillox {
namespace {

constexpr int kTextX = 95;
constexpr int kLastPage = 9;

}  // namespace

void DrawHelpPage(MainForm& form, Canvas& canvas) {
  UseScreenStyle(canvas);
  const uint8_t page = form.shell.HelpPage;
  if (page >= 1 && page <= kLastPage) {
    for (const HelpLine& line : HelpPageLines(page)) {
      if (line.heading) UseInvertedStyle(canvas);
      canvas.TextOut(kTextX, 42 + 14 * line.slot, line.text);
      if (line.heading) UseScreenStyle(canvas);
    }
  }
  UseInvertedStyle(canvas);
  canvas.TextOut(245, 182, "Strana " + std::to_string(page) + "/9");
}

void HelpKeyUp(MainForm& form, uint16_t key) {
  uint8_t& page = form.shell.HelpPage;
  if (key == kKeyLeft && page > 1) --page;
  if (key == kKeyRight && page < kLastPage) ++page;
  if (key == kKeyX && page == kLastPage && form.flags.SecretUnlocked) OpenHiddenSettings(form);
}

void LeaveHelp(MainForm& form) {
  FadeTo(form, kBlack, 300);
  form.flags.HelpShown = false;
}

}  // namespace quillox
