// SPDX-License-Identifier: GPL-3.0-or-later
// A game pad for the real program in the window tests: loaded with LD_PRELOAD, it stands between
// the game and SDL_PollEvent and, before each poll, carries out the lines a test has appended to
// the file named by QUILLOX_PAD_SCRIPT since the last poll:
//   plug                 one of SDL's virtual joysticks is plugged in (2 axes, 8 buttons, 1 hat)
//   unplug               it is pulled out
//   button N 0|1         its button N is released or pressed
//   axis N VALUE         its axis N stands at VALUE (-32768..32767)
//   hat VALUE            its hat shows VALUE (SDL_HAT_*: 1 up, 2 right, 4 down, 8 left)
// The joystick has no mapping of its own: a test maps it through SDL_GAMECONTROLLERCONFIG, by
// the GUID kPadGuid (below) that SDL gives it, or leaves it a raw joystick.
#include <dlfcn.h>

#include <SDL.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr Uint16 kVendor = 0x1234;
constexpr Uint16 kProduct = 0x5678;

SDL_Joystick* pad = nullptr;
std::streamoff readSoFar = 0;

void Plug() {
  if (pad != nullptr) return;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;  // no mapping of its own
  desc.naxes = 2;
  desc.nbuttons = 8;
  desc.nhats = 1;
  desc.vendor_id = kVendor;
  desc.product_id = kProduct;
  desc.name = "Quillox test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index >= 0) pad = SDL_JoystickOpen(index);
}

void Unplug() {
  if (pad == nullptr) return;
  const SDL_JoystickID instance = SDL_JoystickInstanceID(pad);
  SDL_JoystickClose(pad);
  pad = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
  }
}

void Carry(const std::string& line) {
  std::istringstream in(line);
  std::string verb;
  int a = 0, b = 0;
  in >> verb >> a >> b;
  if (verb == "plug") Plug();
  if (verb == "unplug") Unplug();
  if (pad == nullptr) return;
  if (verb == "button") SDL_JoystickSetVirtualButton(pad, a, static_cast<Uint8>(b));
  if (verb == "axis") SDL_JoystickSetVirtualAxis(pad, a, static_cast<Sint16>(b));
  if (verb == "hat") SDL_JoystickSetVirtualHat(pad, 0, static_cast<Uint8>(a));
}

void CarryNewLines() {
  const char* script = SDL_getenv("QUILLOX_PAD_SCRIPT");
  if (script == nullptr) return;
  std::ifstream in(script);
  in.seekg(readSoFar);
  std::string line;
  // Only whole lines: one still being written is read at the next poll.
  while (in.peek() != EOF && std::getline(in, line) && !in.eof()) {
    readSoFar = in.tellg();
    Carry(line);
  }
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
  using Poll = int (*)(SDL_Event*);
  static const auto real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  CarryNewLines();
  return real(event);
}
