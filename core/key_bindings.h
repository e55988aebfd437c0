// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own keys: which physical key does each of the five actions a player may move.
// Esc, Enter, Alt+Enter and F11 are fixed, and the menus' arrows stay arrows whatever is bound.
#include <array>
#include <cstdint>
#include <optional>

#include "platform/api/keys.h"

namespace quillox {

class InputDevices;

enum class KeyAction : uint8_t { kLeft = 0, kRight = 1, kLaunch = 2, kPause = 3, kMute = 4 };
inline constexpr std::size_t kKeyActionCount = 5;

struct KeyBindings {
  // By action, in KeyAction's order: the keys the game has always had, and M for the sounds.
  std::array<uint16_t, kKeyActionCount> keys = {kPhysicalLeft, kPhysicalRight, kPhysicalSpace,
                                                kPhysicalP, kPhysicalM};

  uint16_t Of(KeyAction action) const { return keys[static_cast<std::size_t>(action)]; }
  uint16_t& Of(KeyAction action) { return keys[static_cast<std::size_t>(action)]; }
  // The action this physical key does, if any.
  std::optional<KeyAction> ActionOf(uint16_t physicalKey) const;
  bool operator==(const KeyBindings& other) const { return keys == other.keys; }
};

// Keys that keep their one meaning: Esc, both Enters and F11.
bool IsFixedKey(uint16_t physicalKey);
// A key an action may take: one the game can name, and not a fixed one.
bool IsBindableKey(uint16_t physicalKey);
// Every key bindable and no key doing two actions.
bool BindingsUsable(const KeyBindings& bindings);

// The pad's button or direction that does the action whatever key is bound, 0 for none (the
// sounds have no button).
uint16_t PadKeyFor(KeyAction action);
// The action's key or its pad button held at the last input update.
bool ActionHeld(const InputDevices& input, const KeyBindings& bindings, KeyAction action);

}  // namespace quillox
