#pragma once
// Playing the game's waves, honouring the player's sound setting.
#include <string_view>

namespace quillox {

class MainForm;

// Plays the named wave if sounds are on; with sounds off nothing is played at all.
void PlaySound(MainForm& form, std::string_view name);
// Starts the music unless it has already been asked for (even silently, with sounds off).
void StartMusicGuarded(MainForm& form);
// Stops the music and forgets that it was asked for.
void StopMusic(MainForm& form);

}  // namespace quillox
