/*
 * Plays and stops waves through the form's DirectWave; the MusicPlaying flag keeps the music from
 * being started again until StopMusic clears it.
 */
#include "media/sounds.h"

#include "app/main_form.h"

namespace quillox {

void PlaySound(MainForm& form, std::string_view name) {
  if (form.settings.SoundOn) form.DirectWave.Play(form.DirectWave.FindWave(name));
}

void StartMusicGuarded(MainForm& form) {
  if (form.flags.MusicPlaying) return;
  PlaySound(form, "hudba");
  form.flags.MusicPlaying = true;
}

void StopMusic(MainForm& form) {
  form.DirectWave.Stop(form.DirectWave.FindWave("hudba"));
  form.flags.MusicPlaying = false;
}

}  // namespace quillox
