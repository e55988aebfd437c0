/*
 * A still backdrop with no movement of its own: it stays through pauses and goes on the first step
 * that finds ClearPlayfield set.
 */
#include "playfield/pozadi.h"

#include "app/main_form.h"

namespace quillox {

Pozadi::Pozadi(SpriteEngine& engine, MainForm& form) : Sprite(engine), form_(form) {
  BindImage(form.ImageList.FindImage("pozadi"));
}

void Pozadi::Advance(int32_t elapsed) {
  Sprite::Advance(elapsed);
  if (form_.flags.ClearPlayfield) Kill();
}

void AddBackground(MainForm& form) {
  form.DirectSprite.Create<Pozadi>(form);
}

}  // namespace quillox
