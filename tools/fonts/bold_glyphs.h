// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules that make the canvas font's bold letters out of the regular Misc-Fixed face (listed at
// the top of convert_bdf_font.cpp).
#include <string>

#include "tools/fonts/glyph_cell.h"

namespace quillox::fonts {

// The bold glyph of a regular one: strokes thickened within the five ink columns.
Cell Embolden(const Cell& regular);

// Whether a regular glyph is a capital or a digit of the full nine rows (2..10), by its name.
bool IsFullHeightCapital(unsigned code, const std::string& name, const Cell& regular);

// The regular capital or digit made a row shorter, so that it stands on rows 3..10: a row of its
// longest run of equal rows goes. False when no two rows repeat.
bool ShortenCapital(Cell& regular);

// The letter under the mark of a glyph named as a letter with a mark above ("Aacute", "ccaron",
// "Idotaccent"), or 0.
char MarkedLetterBase(const std::string& name);

// The first row of a letter's body under a mark (the row after the blank row under an accent or
// the dot of i); 0 when the glyph has no mark above it.
int BodyTop(const Cell& regular);

// A letter with a mark above: `base`'s bold glyph under the mark of `regularMarked`, thickened as
// Embolden thickens marks. A capital's mark moves up to end on row 1 (a taller ring starts at
// row 0), so the capital keeps its body. False when the base's ink would meet the mark.
bool PutMarkOver(const Cell& regularMarked, const Cell& base, bool capital, Cell& out);

}  // namespace quillox::fonts
