#pragma once
// Fonts, as the game sees them: which families are installed, the letters of a text in the
// canvas font, and the width of a text in the window's own font (used only for centring).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillox {

// A text drawn without anti-aliasing: `ink` holds width × height bytes, row by row, 1 where a
// letter covers the pixel. The box of a solid brush is width × height.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;
};

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Names of the installed font families.
  virtual std::vector<std::string> FamilyNames() = 0;
  // `utf8` in the canvas font: the Courier-metric family, bold, 8 points at 96 dpi.
  virtual const TextMask& CanvasText(std::string_view utf8) = 0;
  // Width in pixels of `utf8` in the window's font: a sans-serif of 12-pixel height, regular.
  virtual int LabelWidth(std::string_view utf8) = 0;
};

}  // namespace quillox
