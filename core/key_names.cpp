// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_names.h"

#include <array>
#include <string_view>

#include "media/language.h"
#include "media/message_catalogue.h"
#include "platform/api/input_device.h"
#include "platform/api/keys.h"

namespace quillox {
namespace {

struct WordName {
  uint16_t key;
  Message word;
};

// TRANSLATORS: the names of keys on the keys' screen and the help page, in capitals; at most 12
// letters each.
constexpr std::array<WordName, 12> kWordNames = {{
    {kPhysicalLeft, Translatable("key", "ŠIPKA VLEVO")},
    {kPhysicalRight, Translatable("key", "ŠIPKA VPRAVO")},
    {kPhysicalUp, Translatable("key", "ŠIPKA NAHORU")},
    {kPhysicalDown, Translatable("key", "ŠIPKA DOLŮ")},
    {kPhysicalSpace, Translatable("key", "MEZERNÍK")},
    {kPhysicalTab, Translatable("key", "TABULÁTOR")},
    {kPhysicalLeftShift, Translatable("key", "LEVÝ SHIFT")},
    {kPhysicalRightShift, Translatable("key", "PRAVÝ SHIFT")},
    {kPhysicalLeftCtrl, Translatable("key", "LEVÝ CTRL")},
    {kPhysicalRightCtrl, Translatable("key", "PRAVÝ CTRL")},
    {kPhysicalLeftAlt, Translatable("key", "LEVÝ ALT")},
    {kPhysicalRightAlt, Translatable("key", "PRAVÝ ALT")},
}};

// Keycap labels every keyboard prints the same way.
struct LabelName {
  uint16_t key;
  std::string_view label;
};
constexpr std::array<LabelName, 30> kLabelNames = {{
    {kPhysicalBackspace, "BACKSPACE"},
    {kPhysicalCapsLock, "CAPS LOCK"},
    {kPhysicalInsert, "INSERT"},
    {kPhysicalHome, "HOME"},
    {kPhysicalPageUp, "PAGE UP"},
    {kPhysicalDelete, "DELETE"},
    {kPhysicalEnd, "END"},
    {kPhysicalPageDown, "PAGE DOWN"},
    {kPhysicalF12, "F12"},
    {kPhysicalMinus, "-"},
    {kPhysicalMinus + 1, "="},
    {kPhysicalMinus + 2, "["},
    {kPhysicalMinus + 3, "]"},
    {kPhysicalMinus + 4, "\\"},
    {kPhysicalMinus + 6, ";"},
    {kPhysicalMinus + 7, "'"},
    {kPhysicalMinus + 8, "`"},
    {kPhysicalMinus + 9, ","},
    {kPhysicalMinus + 10, "."},
    {kPhysicalSlash, "/"},
    {kPhysicalKeypadDivide, "NUM /"},
    {kPhysicalKeypadDivide + 1, "NUM *"},
    {kPhysicalKeypadDivide + 2, "NUM -"},
    {kPhysicalKeypadPlus, "NUM +"},
    {kPhysicalKeypad0, "NUM 0"},
    {kPhysicalKeypadPoint, "NUM ."},
    // Beside the left Shift on most European keyboards.
    {100, "<"},
    {kPhysicalEsc, "ESC"},
    {kPhysicalEnter, "ENTER"},
    {kPhysicalKeypadEnter, "NUM ENTER"},
}};

bool InRange(uint16_t key, uint16_t first, int count) {
  return key >= first && key < first + count;
}

// The name of a key on a US keyboard; the layout's letter is put in by KeyName.
std::string UsKeyName(uint16_t physicalKey, const Language& language) {
  if (InRange(physicalKey, kPhysicalA, 26)) {
    return std::string(1, static_cast<char>('A' + physicalKey - kPhysicalA));
  }
  if (InRange(physicalKey, kPhysical1, 9)) {
    return std::string(1, static_cast<char>('1' + physicalKey - kPhysical1));
  }
  if (physicalKey == kPhysical0) return "0";
  // Appended rather than joined with +: gcc 12 warns falsely about a joined literal in Release.
  if (InRange(physicalKey, kPhysicalKeypad1, 9)) {
    std::string name = "NUM ";
    name += static_cast<char>('1' + physicalKey - kPhysicalKeypad1);
    return name;
  }
  // F11 has a name for the refusal's sake; it switches the full screen and is never bound.
  if (InRange(physicalKey, kPhysicalF1, 11)) {
    std::string name = "F";
    name += std::to_string(physicalKey - kPhysicalF1 + 1);
    return name;
  }
  for (const WordName& name : kWordNames) {
    if (name.key == physicalKey) return std::string(language.Tr(name.word));
  }
  for (const LabelName& name : kLabelNames) {
    if (name.key == physicalKey) return std::string(name.label);
  }
  return "?";
}

}  // namespace

std::string KeyName(uint16_t physicalKey, InputDevice& keyboard, const Language& language) {
  if (InRange(physicalKey, kPhysicalA, 26)) {
    const uint16_t typed = keyboard.KeyTypedAt(physicalKey);
    if (IsLetterKey(typed)) return std::string(1, static_cast<char>(typed));
  }
  return UsKeyName(physicalKey, language);
}

bool HasKeyName(uint16_t physicalKey) {
  return UsKeyName(physicalKey, Language()) != "?";
}

}  // namespace quillox
