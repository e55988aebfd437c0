// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a replay file: reading must never crash and a refusal says why on one line; a
// replay that reads is written back as the very same bytes (one game has one text), and its frames
// play out exactly as many as its "end" line counts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/replay.h"

namespace {

// The version the corpus's replays were recorded by.
constexpr std::string_view kVersion = "1.1.0";
// A few bytes can count billions of frames ("1*4294967295"); walking such a run one frame at a
// time would only try the fuzzer's patience, not the player.
constexpr uint32_t kMostFramesWalked = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillox;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto replay = ReadReplay(text, kVersion, error);
  if (!replay) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (FormatReplay(*replay) != text) std::abort();
  if (replay->frameCount > kMostFramesWalked) return 0;
  ReplayPlayer player(*replay);
  ReplayFrame frame;
  while (player.Next(frame)) {
    if (player.FramesPlayed() > replay->frameCount) std::abort();
  }
  if (player.FramesPlayed() != replay->frameCount) std::abort();
  return 0;
}
