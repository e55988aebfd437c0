// SPDX-License-Identifier: GPL-3.0-or-later
// A pack written out as its file: the header, each level's rows with their markers, and the
// lines that close the levels, exactly as docs/level-format.md shows them.
#include <gtest/gtest.h>

#include <string>

#include "media/level_pack.h"
#include "media/level_pack_writer.h"

namespace quillox {
namespace {

TEST(FormatLevelPack, WritesTheHeaderAndEveryLevelWithItsMarkers) {
  LevelPack pack;
  pack.info = {"Sliding Stones", "Jana", "Two small levels."};
  pack.levels = {{{" 11111111111111", " 2            2", ">   3"}}, {{"", "   45  54  45"}}};
  EXPECT_EQ(FormatLevelPack(pack),
            "# Quillox levels\n"
            "# name: Sliding Stones\n"
            "# author: Jana\n"
            "# description: Two small levels.\n"
            " 11111111111111\n"
            " 2            2\n"
            ">   3\n"
            "konec_levelu\n"
            "\n"
            "   45  54  45\n"
            "konec_levelu\n"
            "konec_hry\n");
}

TEST(FormatLevelPack, LeavesOutAnEmptyAuthorAndDescription) {
  LevelPack pack;
  pack.info.name = "Mine";
  pack.levels = {{{" 1"}}};
  EXPECT_EQ(FormatLevelPack(pack), "# Quillox levels\n# name: Mine\n 1\nkonec_levelu\nkonec_hry\n");
}

// The editor keeps every row at full width; the file keeps only what places a brick or marks a
// slide.
TEST(FormatPackLevels, CutsBlanksAtARowsEndAndEmptyRowsAtALevelsEnd) {
  const std::vector<PackLevel> levels = {
      {{"  1            ", "               ", ">              ", " 2             ",
        "               ", "               "}}};
  EXPECT_EQ(FormatPackLevels(levels), "  1\n\n>\n 2\nkonec_levelu\nkonec_hry\n");
}

// What the writer is handed may come from anywhere in the program; the file must still read as a
// pack: every line a row, a closing line or a header line, within the grid.
TEST(FormatLevelPack, WritesOnlyWhatThePackFormatHolds) {
  struct Case {
    const char* what;
    LevelPack pack;
    std::string expected;
  };
  const Case cases[] = {
      {"a line end in the name stays on the name's line",
       {{"Two\nLines", "", ""}, {{{" 1"}}}},
       "# Quillox levels\n# name: Two Lines\n 1\nkonec_levelu\nkonec_hry\n"},
      {"blanks around a value go, an author of blanks alone is left out",
       {{"  Edge  ", "   ", ""}, {{{" 1"}}}},
       "# Quillox levels\n# name: Edge\n 1\nkonec_levelu\nkonec_hry\n"},
      {"a name is cut to the letters the reader takes, never inside a letter",
       {{"ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ", "", ""}, {{{" 1"}}}},
       "# Quillox levels\n# name: ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ\n 1\nkonec_levelu\nkonec_hry\n"},
      {"cells other than a brick's digit are empty, the marker other than '>' a still row",
       {{"P", "", ""}, {{{"x1-0a2", "#3"}}}},
       "# Quillox levels\n# name: P\n 1   2\n 3\nkonec_levelu\nkonec_hry\n"},
      {"columns beyond the fourteenth and rows beyond the ninth are not written",
       {{"P", "", ""}, {{{" 123456789123456", "", "", "", "", "", "", "", " 9", " 8"}}}},
       "# Quillox levels\n# name: P\n 12345678912345\n\n\n\n\n\n\n\n 9\nkonec_levelu\nkonec_hry\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatLevelPack(c.pack), c.expected) << c.what;
}

}  // namespace
}  // namespace quillox
