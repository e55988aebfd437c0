/*
 * Turns a text's measured width into its starting X: 100 gives 110.
 */
#include "app/center_x.h"

#include "app/main_form.h"

namespace quillox {

int CenterX(MainForm& form, std::string_view text) {
  return 160 - form.platform.fonts.LabelWidth(text) / 2;
}

}  // namespace quillox
