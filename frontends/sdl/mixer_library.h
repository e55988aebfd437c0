// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2_mixer is loaded once the game runs rather than linked to it: with the decoders it brings
// along (some seventy libraries in all) it doubled the time from exec to main, and the game needs
// it only once its first picture shows. It loads on a thread of its own, started after that
// picture: loading it beside the window's opening, on a machine with other work, put the first
// picture off by more than it won.
#include <SDL_mixer.h>

namespace quillox {

// The library's functions the game calls.
struct MixerFunctions {
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_SetPostMix) setPostMix = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_GetChunk) getChunk = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_ExpireChannel) expireChannel = nullptr;
  decltype(&Mix_Pause) pause = nullptr;
  decltype(&Mix_Resume) resume = nullptr;
  decltype(&Mix_RegisterEffect) registerEffect = nullptr;
  decltype(&Mix_UnregisterAllEffects) unregisterAllEffects = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
};

// Starts loading the library on a thread of its own; later calls do nothing.
void StartLoadingMixer();
// Whether the loading has ended (Mixer then answers at once).
bool MixerLoaded();

// The library's functions, once it has loaded (waiting for it while it loads, loading it here if
// nothing started it). Null when it cannot be loaded, which standard error hears once: the game
// then runs silently.
const MixerFunctions* Mixer();

}  // namespace quillox
