// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/web/browser_page.h"

#include <emscripten.h>

namespace quillox {
namespace {

// The blocks below are JavaScript.
// clang-format off
// The page (index.html) may lack a hook when the game runs in another page: it is asked only
// when it has one.
EM_ASYNC_JS(void, AwaitFrameOrChange, (), {
  await new Promise(resolve => {
    const events = [ "visibilitychange", "focus", "blur" ];
    let frame = 0;
    const done = () => {
      cancelAnimationFrame(frame);
      for (const name of events)
        window.removeEventListener(name, done, true);
      for (const name of events)
        document.removeEventListener(name, done, true);
      resolve();
    };
    frame = requestAnimationFrame(done);
    for (const name of events)
      window.addEventListener(name, done, true);
    for (const name of events)
      document.addEventListener(name, done, true);
  });
});

// Mounting alone leaves the folder empty: syncfs with true then copies what IndexedDB holds into
// memory, and the game stays suspended until that ends. A throw while mounting and an error while
// copying both come back as 0.
EM_ASYNC_JS(int, MountIndexedDb, (const char* folder), {
  const path = UTF8ToString(folder);
  try {
    // The mount point has to exist before the mount; folders already there are passed over.
    FS.mkdirTree(path);
    FS.mount(IDBFS, {}, path);
  } catch (error) {
    return 0;
  }
  return await new Promise(resolve => FS.syncfs(true, error => resolve(error ? 0 : 1)));
});

// With false the copy runs the other way, from memory to IndexedDB. It covers every mounted
// folder, so one call stores them all.
EM_ASYNC_JS(int, SyncIndexedDb, (), {
  return await new Promise(resolve => FS.syncfs(false, error => resolve(error ? 0 : 1)));
});

// The hook is looked up by name on each call, so the names passed below must match the page's keys
// exactly; a mismatch goes unnoticed.
EM_JS(void, TellThePage, (const char* what, int value), {
  const hook = Module["quilloxPage"] && Module["quilloxPage"][UTF8ToString(what)];
  if (hook) hook(value);
});

EM_JS(int, InBrowserFullScreen, (), {
  return document.fullscreenElement ? 1 : 0;
});

// clang-format on

}  // namespace

void AwaitAnimationFrame() {
  AwaitFrameOrChange();
}

bool MountKeptFolder(const std::string& folder) {
  return MountIndexedDb(folder.c_str()) != 0;
}

bool StoreKeptFolder() {
  return SyncIndexedDb() != 0;
}

void SayThePictureIsShown() {
  TellThePage("shown", 0);
}

void SayNothingIsKept() {
  TellThePage("nothingKept", 0);
}

void SayTheGameEnded() {
  TellThePage("ended", 0);
}

void SayThePixelShape(bool tall) {
  TellThePage("pixelShape", tall ? 1 : 0);
}

bool PageIsFullScreen() {
  return InBrowserFullScreen() != 0;
}

// Carries no wanted state: a caller after a particular one compares PageIsFullScreen first.
void SwitchPageFullScreen() {
  TellThePage("switchFullScreen", 0);
}

}  // namespace quillox
