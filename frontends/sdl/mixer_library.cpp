// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/sdl/mixer_library.h"

#include <dlfcn.h>

#include <chrono>
#include <future>
#include <iostream>
#include <mutex>
#include <string>
#include <type_traits>

namespace quillox {
namespace {

// The name the library's Debian package installs it under (libsdl2-mixer-2.0-0).
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

// Runs on the thread that StartLoadingMixer starts. The library stays open after success, as the
// returned pointers lead into its code.
const MixerFunctions* Load() {
  // Every symbol resolved here, on the loading thread, not at the first sound.
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::cerr << "Quillox: no sound: " << dlerror() << "\n";
    return nullptr;
  }
  // Static, so the table outlives this call and the loading thread.
  static MixerFunctions functions;
  // Gathers every absent name instead of stopping at the first, so one message lists them all.
  std::string missing;
  const auto bind = [library, &missing](auto& function, const char* name) {
    // The parameter is a reference, so decltype gives a reference type; the cast needs the plain
    // function pointer type beneath it.
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    if (function == nullptr) missing += std::string(" ") + name;
  };
  bind(functions.openAudio, "Mix_OpenAudio");
  bind(functions.closeAudio, "Mix_CloseAudio");
  bind(functions.querySpec, "Mix_QuerySpec");
  bind(functions.setPostMix, "Mix_SetPostMix");
  bind(functions.allocateChannels, "Mix_AllocateChannels");
  bind(functions.playChannelTimed, "Mix_PlayChannelTimed");
  bind(functions.playing, "Mix_Playing");
  bind(functions.getChunk, "Mix_GetChunk");
  bind(functions.haltChannel, "Mix_HaltChannel");
  bind(functions.expireChannel, "Mix_ExpireChannel");
  bind(functions.pause, "Mix_Pause");
  bind(functions.resume, "Mix_Resume");
  bind(functions.registerEffect, "Mix_RegisterEffect");
  bind(functions.unregisterAllEffects, "Mix_UnregisterAllEffects");
  bind(functions.volume, "Mix_Volume");
  bind(functions.loadWavRw, "Mix_LoadWAV_RW");
  bind(functions.freeChunk, "Mix_FreeChunk");
  // One absent function refuses the whole library, so a caller that gets a table need not test its
  // entries.
  if (!missing.empty()) {
    std::cerr << "Quillox: no sound: " << kLibraryName << " lacks" << missing << "\n";
    return nullptr;
  }
  return &functions;
}

struct Loading {
  std::once_flag started;
  std::shared_future<const MixerFunctions*> result;
};

Loading& TheLoading() {
  static Loading loading;
  return loading;
}

}  // namespace

void StartLoadingMixer() {
  Loading& loading = TheLoading();
  // The shared future also keeps the thread's outcome for repeated reads. Coming from std::async,
  // its last owner waits on destruction until Load has returned.
  std::call_once(loading.started,
                 [&loading] { loading.result = std::async(std::launch::async, Load).share(); });
}

bool MixerLoaded() {
  const Loading& loading = TheLoading();
  // Before loading starts the future has no state, and waiting on it would be undefined; valid()
  // answers false first.
  return loading.result.valid() &&
         loading.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const MixerFunctions* Mixer() {
  StartLoadingMixer();
  return TheLoading().result.get();
}

}  // namespace quillox
