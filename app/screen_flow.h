#pragma once
// Entering the shell screens. Screens are not objects: each is a combination of the mode flags,
// and these routines set them and make the screen's picture sprite.
namespace quillox {

class MainForm;

// The maker's logo; nothing if it is already up.
void ShowLogo(MainForm& form);
// The main menu, with the music unless it already plays.
void ShowMenu(MainForm& form);
// The help pages from page 1; nothing if they are already up.
void ShowHelp(MainForm& form);

}  // namespace quillox
