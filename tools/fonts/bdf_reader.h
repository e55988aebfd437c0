// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a BDF font (as pcf2bdf writes Debian's Misc-Fixed fonts) into canvas-font cells.
#include <map>
#include <string>

#include "tools/fonts/glyph_cell.h"

namespace quillox::fonts {

struct BdfGlyph {
  std::string name;  // the glyph's PostScript name, such as "Aacute" or "ccaron"
  Cell cell;
};

// Every encoded glyph of the font by code point; empty when the file cannot be read.
std::map<unsigned, BdfGlyph> ReadBdf(const char* path);

}  // namespace quillox::fonts
