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

void ReadOne(std::string_view text) {
  using namespace quillox;
  std::string error;
  const auto replay = ReadReplay(text, kVersion, error);
  if (!replay) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return;
  }
  if (FormatReplay(*replay) != text) std::abort();
  if (replay->frameCount > kMostFramesWalked) return;
  ReplayPlayer player(*replay);
  ReplayFrame frame;
  while (player.Next(frame)) {
    if (player.FramesPlayed() > replay->frameCount) std::abort();
  }
  if (player.FramesPlayed() != replay->frameCount) std::abort();
}

// `text` up to its last check line, with a check line that fits what comes before it.
std::string Resealed(std::string_view text) {
  const std::size_t checkAt = text.rfind("\ncheck ");
  const std::string_view body =
      text.substr(0, checkAt == std::string_view::npos ? text.size() : checkAt + 1);
  return std::string(body) + quillox::ReplayCheckLine(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadOne(text);
  // The bytes again under a right checksum: almost no change behind the checksum would get past
  // it otherwise, and the lines behind it are what the reader has to judge.
  ReadOne(Resealed(text));
  return 0;
}
