// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game asks of the web page around it: the frame loop's pace, the kept folder, and the
// lines the page shows under the picture.
#include <string>

namespace quillox {

// Returns at the browser's next animation frame, or sooner when the tab is hidden or shown
// again or gains or loses the focus, so the game hears of that at once. The browser stops
// animation frames in a hidden tab: the game then stands still and spends nothing.
void AwaitAnimationFrame();

// Mounts the browser's own storage (IndexedDB) at `folder` and reads what it keeps into it.
// False when the browser refuses storage (a private window, storage turned off): the folder is
// then in memory only.
bool MountKeptFolder(const std::string& folder);
// Writes the kept folder back to the browser's storage; false when that failed.
bool StoreKeptFolder();

// Tells the page that the game's picture is in its canvas, to be enlarged and centred.
void SayThePictureIsShown();
// The page's line under the picture saying that nothing will be kept.
void SayNothingIsKept();
// The page's note that the game has ended, with its offer to start again.
void SayTheGameEnded();
// Tells the page to show the picture's pixels tall (the 4:3 look) or square.
void SayThePixelShape(bool tall);
// Whether the page is in the browser's full screen, and the switch into it or out of it that
// F11 and Alt+Enter make on the page.
bool PageIsFullScreen();
void SwitchPageFullScreen();

}  // namespace quillox
