// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys' screen, the settings' third page: the player's own keys for the paddle, the launch,
// the pause and the sounds, and the way back to the keys the game comes with.
#include <cstdint>

namespace quillox {

struct Shell;
struct Settings;
struct ShellState;
struct ModeFlags;
class Canvas;
class InputDevice;

// The screen waits for a new key: the next key down is taken, whatever it is.
bool KeysScreenAwaitsKey(const ModeFlags& flags, const ShellState& state);

// `keyboard` names the keys by the letters its layout gives them.
void DrawKeysScreen(const Settings& settings, const ShellState& state, uint32_t nowMs,
                    InputDevice& keyboard, Canvas& canvas);
// Up and Down choose a line; Enter on an action waits for its new key, on the last line puts
// the defaults back.
void KeysScreenKeyDown(Shell& shell, uint16_t key);
// The key down while the screen waits: Esc keeps the old key; a fixed key or one another action
// has is refused and the old key stays; a key the game cannot name is let pass, and the screen
// waits on. `physicalKey` is 0 for a pad's key, which only cancels (its B) or passes.
void TakeNewKey(Shell& shell, uint16_t key, uint16_t physicalKey);

}  // namespace quillox
