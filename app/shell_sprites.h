#pragma once
// The full pictures of the shell screens: the maker's logo, the menu's title picture and the
// help pages' backdrop. Each removes itself when its screen goes.
#include "playfield/sprite.h"

namespace quillox {

class MainForm;

// The maker's logo; counts the logo's steps and runs its closing sequence.
class VXLogo : public Sprite {
 public:
  VXLogo(SpriteEngine& engine, MainForm& form);
  std::string_view ClassName() const override { return "VXLogo"; }
  void Advance(int32_t elapsed) override;

 private:
  MainForm& form_;
};

class HMenu : public Sprite {
 public:
  HMenu(SpriteEngine& engine, MainForm& form);
  std::string_view ClassName() const override { return "HMenu"; }
  void Advance(int32_t elapsed) override;

 private:
  MainForm& form_;
};

class Kredity : public Sprite {
 public:
  Kredity(SpriteEngine& engine, MainForm& form);
  std::string_view ClassName() const override { return "Kredity"; }
  void Advance(int32_t elapsed) override;

 private:
  MainForm& form_;
};

}  // namespace quillox
