// The window's key handlers: every screen's keys, tested in a fixed order.
#include "app/main_form.h"

namespace quillox {

// The screens' keys come with the menu and its sub-screens.
void MainForm::FormKeyDown(uint16_t /*key*/) {}

void MainForm::FormKeyUp(uint16_t /*key*/) {}

}  // namespace quillox
