/*
 * Hands out gathered mouse motion once; buttons stay as set.
 */
#include "platform/headless/scripted_input.h"

namespace quillox {

MouseReading ScriptedInput::ReadMouse() {
  const MouseReading reading = mouse;
  mouse.dx = 0;
  mouse.dy = 0;
  return reading;
}

}  // namespace quillox
