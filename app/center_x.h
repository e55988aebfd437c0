#pragma once
#include <string_view>

namespace quillox {

class MainForm;

// The X at which `text` starts to be centred on the 320-pixel width. The width is measured in
// the window's own sans-serif font, not the bold Courier the text is drawn in, so centred texts
// can sit a few pixels off centre, as they always have.
int CenterX(MainForm& form, std::string_view text);

}  // namespace quillox
