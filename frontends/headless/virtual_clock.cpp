// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/headless/virtual_clock.h"

namespace quillox {

void VirtualClock::AdvanceToNextVBlank() {
  const uint64_t refresh = now_ * uint64_t{70} / 1000 + 1;  // index of the next refresh
  now_ = static_cast<uint32_t>((refresh * 1000 + 69) / 70);
}

}  // namespace quillox
