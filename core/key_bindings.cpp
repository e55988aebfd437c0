// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_bindings.h"

#include <algorithm>

#include "core/key_names.h"
#include "media/input_devices.h"

namespace quillox {

std::optional<KeyAction> KeyBindings::ActionOf(uint16_t physicalKey) const {
  // 0 stands for no key, so it must not match an entry that holds 0.
  if (physicalKey == 0) return std::nullopt;
  const auto at = std::find(keys.begin(), keys.end(), physicalKey);
  if (at == keys.end()) return std::nullopt;
  // The position is the action's value: a key found at index 2 is kLaunch. If two actions share a
  // key, the earlier one wins.
  return static_cast<KeyAction>(at - keys.begin());
}

bool IsFixedKey(uint16_t physicalKey) {
  return physicalKey == kPhysicalEsc || physicalKey == kPhysicalEnter ||
         physicalKey == kPhysicalKeypadEnter || physicalKey == kPhysicalF11;
}

bool IsBindableKey(uint16_t physicalKey) {
  return !IsFixedKey(physicalKey) && HasKeyName(physicalKey);
}

bool BindingsUsable(const KeyBindings& bindings) {
  const auto& keys = bindings.keys;
  for (auto at = keys.begin(); at != keys.end(); ++at) {
    // Looking only at the entries after this one compares each pair once and keeps a key from
    // matching itself.
    if (!IsBindableKey(*at) || std::find(std::next(at), keys.end(), *at) != keys.end()) {
      return false;
    }
  }
  return true;
}

uint16_t PadKeyFor(KeyAction action) {
  switch (action) {
    case KeyAction::kLeft:
      return kKeyPadLeft;
    case KeyAction::kRight:
      return kKeyPadRight;
    case KeyAction::kLaunch:
      return kKeyPadA;
    case KeyAction::kPause:
      return kKeyPadStart;
    case KeyAction::kMute:
      return 0;
  }
  // Reached only by a value outside the enumeration, which then has no pad key either.
  return 0;
}

bool ActionHeld(const InputDevices& input, const KeyBindings& bindings, KeyAction action) {
  const uint16_t padKey = PadKeyFor(action);
  // The bound key is looked up by physical key, the pad's by key code; the test for 0 keeps an
  // action without a button from asking about key 0.
  return input.IsPhysicalKeyDown(bindings.Of(action)) || (padKey != 0 && input.IsKeyDown(padKey));
}

}  // namespace quillox
