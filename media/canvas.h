// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame's texts, each noted with the style it is drawn in: a brush (solid or clear, with a
// colour) and a font colour. The style goes with every text, so no text depends on what the one
// before it used. The frame's picture (media/frame_picture.h) draws the notes over the sprites,
// in the game's bold fixed-width font (media/canvas_font.h).
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/language.h"
#include "platform/api/color.h"

namespace quillox {

enum class BrushStyle { kSolid, kClear };

// How a text looks: a box in the brush colour behind the letters (or none), and the letters'
// colour. media/text_styles.h names the game's own.
struct TextStyle {
  BrushStyle brush = BrushStyle::kSolid;
  Rgb brushColor, fontColor;
};

// One text as it is drawn.
struct DrawnText {
  std::string text;
  int x = 0, y = 0;
  BrushStyle brush = BrushStyle::kSolid;
  Rgb brushColor, fontColor;
  friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

class Canvas {
 public:
  // The language the texts are written in: the screens write each text as Tr gives it.
  void Speak(const Language& language) { language_ = language; }
  const Language& Speaking() const { return language_; }
  std::string_view Tr(const Message& message) const { return language_.Tr(message); }

  // Notes `text` (UTF-8) to be drawn with its top-left corner at (x, y) in `style`.
  void DrawText(int x, int y, std::string_view text, const TextStyle& style);
  // Notes `text` centred on the picture's width, as CenterX places it.
  void DrawCentred(int y, std::string_view text, const TextStyle& style) {
    DrawText(CenterX(text), y, text, style);
  }
  // The X at which `text` starts to be centred on the 320-pixel width.
  // Quirk: the width is measured in the window's sans-serif font, not the bold fixed-width one
  // the text is drawn in, so centred texts can sit a few pixels off centre (docs/quirks.md).
  int CenterX(std::string_view text) const;

  // The texts noted since the last BeginFrame, in order.
  std::span<const DrawnText> Drawn() const { return {notes_.data(), count_}; }
  void BeginFrame() { count_ = 0; }

 private:
  // The notes of earlier frames stay beyond count_: a frame mostly notes the texts of the last
  // one, and writing over them keeps their strings' memory.
  std::vector<DrawnText> notes_;
  std::size_t count_ = 0;
  Language language_;
};

}  // namespace quillox
