#pragma once
namespace quillox {

class MainForm;
class Canvas;

// Every text of every screen whose flags hold, in one fixed order: later blocks draw over
// earlier ones.
void DrawOverlayTexts(MainForm& form, Canvas& canvas);

}  // namespace quillox
