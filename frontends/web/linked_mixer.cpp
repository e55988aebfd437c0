// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser SDL2_mixer is linked into the game (a page loads no libraries): the functions
// are there from the start.
#include "frontends/sdl/mixer_library.h"

namespace quillox {

void StartLoadingMixer() {}

bool MixerLoaded() {
  return true;
}

const MixerFunctions* Mixer() {
  static const MixerFunctions functions{
      .openAudio = Mix_OpenAudio,
      .closeAudio = Mix_CloseAudio,
      .querySpec = Mix_QuerySpec,
      .setPostMix = Mix_SetPostMix,
      .allocateChannels = Mix_AllocateChannels,
      .playChannelTimed = Mix_PlayChannelTimed,
      .playing = Mix_Playing,
      .getChunk = Mix_GetChunk,
      .haltChannel = Mix_HaltChannel,
      .expireChannel = Mix_ExpireChannel,
      .pause = Mix_Pause,
      .resume = Mix_Resume,
      .registerEffect = Mix_RegisterEffect,
      .unregisterAllEffects = Mix_UnregisterAllEffects,
      .volume = Mix_Volume,
      .loadWavRw = Mix_LoadWAV_RW,
      .freeChunk = Mix_FreeChunk,
  };
  return &functions;
}

}  // namespace quillox
