#pragma once
// The game's fonts through fontconfig and SDL2_ttf: the installed families, the bold
// Courier-metric canvas font drawn without anti-aliasing, and the sans-serif used to measure
// texts for centring.
#include <string>
#include <unordered_map>

#include "platform/api/text_rasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace quillox {

class FontconfigTextRasterizer : public TextRasterizer {
 public:
  FontconfigTextRasterizer();
  ~FontconfigTextRasterizer() override;
  FontconfigTextRasterizer(const FontconfigTextRasterizer&) = delete;
  FontconfigTextRasterizer& operator=(const FontconfigTextRasterizer&) = delete;

  std::vector<std::string> FamilyNames() override;
  const TextMask& CanvasText(std::string_view utf8) override;
  int LabelWidth(std::string_view utf8) override;

 private:
  void OpenFonts();

  bool opened_ = false;
  bool ttfStarted_ = false;
  TTF_Font* canvasFont_ = nullptr;
  TTF_Font* labelFont_ = nullptr;
  // Texts are redrawn every frame but change rarely; each is rendered once.
  std::unordered_map<std::string, TextMask> masks_;
  std::unordered_map<std::string, int> widths_;
  TextMask empty_;
};

}  // namespace quillox
