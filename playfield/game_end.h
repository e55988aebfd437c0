#pragma once
namespace quillox {

class MainForm;

// The end of a game: the last ball lost with no spare left, or the end of the level text. A demo
// goes straight back to the menu; a game is over, the music comes back, and a score that reaches
// the table's last row asks for a name.
void EndGame(MainForm& form, bool allLevelsDone);

// A running bonus ends: the paddle takes its normal picture again on its next step.
void EndBonus(MainForm& form);

}  // namespace quillox
