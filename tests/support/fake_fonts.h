#pragma once
// Fonts for unit tests: every letter a 6 × 13 cell with a stroke down its middle, and the window
// font 7 pixels a letter. Tests that need the real fonts run as simulator scenarios.
#include <string>
#include <unordered_map>

#include "platform/api/text_rasterizer.h"

namespace quillox::test {

class FakeFonts : public TextRasterizer {
 public:
  std::vector<std::string> FamilyNames() override { return {"Nimbus Mono PS", "DejaVu Sans"}; }
  const TextMask& CanvasText(std::string_view utf8) override;
  int LabelWidth(std::string_view utf8) override;

 private:
  std::unordered_map<std::string, TextMask> masks_;
};

}  // namespace quillox::test
