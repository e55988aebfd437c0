// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/headless/state_dump.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "frontends/headless/json_writer.h"
#include "frontends/headless/state_fields.h"
#include "media/canvas_font.h"
#include "media/utf8.h"
#include "playfield/ball.h"
#include "playfield/brick.h"

namespace quillox {
namespace {

// Turns the state of a headless machine into a single JSON text. DumpState and DumpGameState each
// open the outer object, let the Write helpers fill it through one shared JsonWriter, close it and
// return the text. A helper writes its own key first and then the value, so it may only be called
// while an object is open, and the order of the calls is the order of the keys. The named groups
// come from the visitors of state_fields.h, the lists from the machine and the game. DumpState
// also empties two records as it reads them, the sounds and the pad pulses.
template <class Group, class VisitGroup>
void WriteGroup(JsonWriter& json, const char* name, const Group& group, VisitGroup visitGroup) {
  json.Key(name);
  json.BeginObject();
  // The visitor takes its value as `const auto&`, so one lambda serves flags, numbers, strings and
  // tables alike. A field of a new type in state_fields.h therefore needs a JsonWriter::Value that
  // accepts it, or this does not build.
  visitGroup(group, [&json](const char* field, const auto& value) {
    json.Key(field);
    json.Value(value);
  });
  json.EndObject();
}

// Writes the colour as an array of three whole numbers in the order red, green, blue: 255, 128, 0
// for an orange.
void WriteColor(JsonWriter& json, const char* name, Rgb color) {
  json.Key(name);
  json.Value(std::array<int, 3>{color.r, color.g, color.b});
}

// The names the dump gives the sprites' roles: the class names the simulator's scripts have
// always checked, whatever the code calls them.
std::string_view DumpClassName(SpriteRole role) {
  // There is no default label, so a compiler that warns about unhandled enumerators points here
  // when a role is added. Until it gets a case, such a role is dumped as "Sprite".
  switch (role) {
    case SpriteRole::kBackground:
      return "Pozadi";
    case SpriteRole::kPaddle:
      return "Palka";
    case SpriteRole::kBall:
      return "Micek";
    case SpriteRole::kBrick:
      return "Kostka";
    case SpriteRole::kMenuPicture:
      return "HMenu";
    case SpriteRole::kHelpBackdrop:
      return "Kredity";
    case SpriteRole::kMakerLogo:
      return "VXLogo";
  }
  return "Sprite";
}

void WriteInput(JsonWriter& json, const InputDevices& input, int padPulses) {
  // Indexed by the bit number in States(), so the order here must stay that of the first four
  // input states.
  static constexpr std::array<const char*, 4> kDirections = {"StateUp", "StateDown", "StateLeft",
                                                             "StateRight"};
  json.Key("input");
  json.BeginObject();
  json.Key("InputStates");
  json.BeginArray();
  // Only the states that are on are listed, by name. Bits 0 to 3 take their names from
  // kDirections; a later bit is numbered from kStateButton1, so that bit itself gives
  // "StateButton1" and the one after it "StateButton2".
  for (int bit = 0; bit < static_cast<int>(input.States().size()); ++bit) {
    if (!input.States()[bit]) continue;
    json.Value(bit < 4 ? std::string(kDirections[bit])
                       : "StateButton" + std::to_string(bit - kStateButton1 + 1));
  }
  json.EndArray();
  json.Key("devices");
  json.BeginArray();
  if (input.keyboardEnabled) json.Value("keyboard");
  if (input.mouseEnabled) json.Value("mouse");
  if (input.joystickEnabled) json.Value("joystick");
  json.EndArray();
  json.Key("padPulses");
  json.Value(padPulses);
  json.EndObject();
}

void WriteSprites(JsonWriter& json, const SpriteEngine& engine) {
  json.Key("sprites");
  json.BeginArray();
  // Sprites come in the engine's own order, and one marked killed but still in the list is written
  // too, with `killed` true.
  for (const auto& sprite : engine.Sprites()) {
    json.BeginObject();
    json.Key("class");
    json.Value(DumpClassName(sprite->Role()));
    json.Key("X");
    json.Value(sprite->X());
    json.Key("Y");
    json.Value(sprite->Y());
    json.Key("Z");
    json.Value(sprite->Z());
    json.Key("Width");
    json.Value(sprite->Width());
    json.Key("Height");
    json.Value(sprite->Height());
    json.Key("Image");
    // A sprite without a picture keeps its Image key with null, so a check can tell "no picture"
    // from a missing key.
    if (sprite->image != nullptr) {
      json.Value(sprite->image->name);
    } else {
      json.Null();
    }
    json.Key("killed");
    json.Value(sprite->Killed());
    // The direction keys depend on the kind of sprite: a ball has both, a brick only DirectionX,
    // and any other sprite has neither.
    if (const auto* ball = SpriteAs<Ball>(*sprite)) {
      json.Key("DirectionX");
      json.Value(ball->directionX);
      json.Key("DirectionY");
      json.Value(ball->directionY);
    }
    if (const auto* brick = SpriteAs<Brick>(*sprite)) {
      json.Key("DirectionX");
      json.Value(brick->directionX);
    }
    json.EndObject();
  }
  json.EndArray();
}

void WriteTexts(JsonWriter& json, const Canvas& canvas) {
  json.Key("texts");
  json.BeginArray();
  for (const DrawnText& text : canvas.Drawn()) {
    json.BeginObject();
    json.Key("text");
    json.Value(text.text);
    json.Key("x");
    json.Value(text.x);
    json.Key("y");
    json.Value(text.y);
    json.Key("brush");
    json.Value(text.brush == BrushStyle::kSolid ? "solid" : "clear");
    WriteColor(json, "brushColor", text.brushColor);
    WriteColor(json, "fontColor", text.fontColor);
    json.EndObject();
  }
  json.EndArray();
}

// The texts of the frame that do not lie whole inside the picture: a translation too long for its
// place shows here.
void WriteCutTexts(JsonWriter& json, const Canvas& canvas) {
  json.Key("textsCut");
  json.BeginArray();
  for (const DrawnText& text : canvas.Drawn()) {
    // Letters are counted, not bytes: "HRÁČI" is seven bytes of UTF-8 but five letters, so it is
    // five glyphs wide.
    const int width = kGlyphWidth * static_cast<int>(LetterCount(text.text));
    // The far edges are exclusive: a text that ends exactly at kScreenWidth or kScreenHeight still
    // lies whole inside, and one pixel more puts it in the list.
    if (text.x < 0 || text.y < 0 || text.x + width > kScreenWidth ||
        text.y + kGlyphHeight > kScreenHeight) {
      json.Value(text.text);
    }
  }
  json.EndArray();
}

// Indexed by the number of the session's step, so the names must follow the order of that
// enumeration. A step added there needs its name at the same place here, or the lookup gives a
// wrong name or reads past the end.
constexpr const char* kEditorSteps[] = {"closed",    "choosing",      "editing",     "naming",
                                        "authoring", "askingRemoval", "askingToSave"};

// The level editor: what it does, the pack and where the keys stand in it.
void WriteEditor(JsonWriter& json, const EditorSession& session) {
  json.Key("editor");
  json.BeginObject();
  json.Key("Step");
  json.Value(kEditorSteps[static_cast<int>(session.step)]);
  json.Key("ChoiceCursor");
  json.Value(session.choiceCursor);
  json.Key("File");
  json.Value(session.fileName);
  json.Key("Notice");
  // The notice is taken from its `czech` text whatever language the game is speaking, with the
  // detail joined on directly, without a separator.
  json.Value(std::string(session.notice.czech) + session.noticeDetail);
  // With no pack being edited the keys from Pack to Rows are left out altogether, not written as
  // null.
  if (session.editing) {
    const PackEditing& editing = *session.editing;
    json.Key("Pack");
    json.Value(editing.Pack().info.name);
    json.Key("Level");
    // LevelShown counts from 0 and the dump from 1, so the first of fifty levels reads "1/50".
    json.Value(std::to_string(editing.LevelShown() + 1) + "/" +
               std::to_string(editing.LevelCount()));
    json.Key("Cursor");
    json.Value(std::array<int, 2>{editing.Cursor().column, editing.Cursor().row});
    json.Key("Kind");
    // The kind is held as a digit character; taking '0' away writes it as a number, '3' as 3.
    json.Value(editing.Kind() - '0');
    json.Key("Changed");
    json.Value(editing.Changed());
    json.Key("UndoDepth");
    json.Value(editing.UndoDepth());
    // The level shown, a row a line: its marker, then the fourteen cells.
    json.Key("Rows");
    json.BeginArray();
    for (const std::string& row : editing.ShownLevel().rows)
      json.Value(row);
    json.EndArray();
  }
  json.EndObject();
}

// The packs the game saved into the player's folder, by file name, and their texts.
void WriteShelf(JsonWriter& json, const MemoryLevelShelf& shelf) {
  json.Key("shelf");
  json.BeginObject();
  json.Key("saved");
  json.BeginArray();
  for (const auto& [name, text] : shelf.saved)
    json.Value(name);
  json.EndArray();
  // Names and texts are two parallel lists made by walking the same container twice, so the text
  // at a given place belongs to the name at that place.
  json.Key("texts");
  json.BeginArray();
  for (const auto& [name, text] : shelf.saved)
    json.Value(text);
  json.EndArray();
  json.EndObject();
}

void WriteSounds(JsonWriter& json, std::vector<HeadlessMachine::SoundEvent>& sounds) {
  json.Key("sounds");
  json.BeginArray();
  for (const auto& event : sounds) {
    json.BeginObject();
    json.Key("wave");
    json.Value(event.wave);
    json.Key("action");
    // Every action other than kPlay is written as "stop".
    json.Value(event.action == WaveAction::kPlay ? "play" : "stop");
    json.EndObject();
  }
  json.EndArray();
  // The record is emptied only after it has been written, so the next dump lists just the sounds
  // made since this one. This is why the parameter is not const.
  sounds.clear();
}

std::string_view OriginName(PackOrigin origin) {
  switch (origin) {
    case PackOrigin::kBuiltIn:
      return "builtin";
    case PackOrigin::kShipped:
      return "shipped";
    case PackOrigin::kPlayer:
      return "player";
    case PackOrigin::kCommandLine:
      return "commandline";
  }
  // Reached only by a value outside the four origins; without it the function could end without
  // returning anything.
  return "?";
}

// The pack in play (the demo's is always the built-in set), or the next game's; then every pack
// listed, with why a bad one cannot be played.
void WritePacks(JsonWriter& json, const PackChoice& packs, bool demo) {
  json.Key("pack");
  // Index 0 stands for the built-in set, so the demo shows it even while the player has another
  // pack chosen.
  const std::size_t inPlay = demo ? 0 : packs.chosen;
  // Guards the lookup below: with an empty list, or a choice past its end, `pack` is null while
  // `packs` is still written.
  if (inPlay < packs.packs.size()) {
    const PackEntry& entry = packs.packs[inPlay];
    json.BeginObject();
    json.Key("name");
    json.Value(entry.info.name);
    json.Key("origin");
    json.Value(OriginName(entry.origin));
    json.Key("levels");
    json.Value(entry.levelCount);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("packs");
  json.BeginArray();
  for (const PackEntry& entry : packs.packs) {
    json.BeginObject();
    json.Key("name");
    json.Value(entry.info.name);
    json.Key("author");
    json.Value(entry.info.author);
    json.Key("origin");
    json.Value(OriginName(entry.origin));
    json.Key("path");
    json.Value(entry.path);
    json.Key("levels");
    json.Value(entry.levelCount);
    json.Key("problem");
    json.Value(entry.problem);
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

// Leaves the sounds and the pad pulses as they are, so calling it takes nothing away from a later
// DumpState.
std::string DumpGameState(HeadlessMachine& machine) {
  const World& world = machine.Program().world;
  const ModeFlags& f = world.flags;
  const BonusState& bonus = world.play.counters.bonus;
  JsonWriter json;
  json.BeginObject();
  json.Key("flags");
  json.BeginObject();
  // Play's own flags: which screen is up around it, and whether it is watched again, differ.
  VisitFlags(f, bonus, [&json](const char* name, bool value) {
    static constexpr std::string_view kPlayFlags[] = {
        "BallLaunched",  "ServePending", "Paused",       "GameOver",
        "GameCompleted", "BonusActive",  "BonusExpired", "MovingBricks"};
    if (std::find(std::begin(kPlayFlags), std::end(kPlayFlags), std::string_view(name)) ==
        std::end(kPlayFlags)) {
      // Leaves only the lambda, for this one flag; VisitFlags goes on to the next.
      return;
    }
    json.Key(name);
    json.Value(value);
  });
  json.EndObject();
  // The visitor is a template and cannot be passed by its bare name, so a generic lambda wraps it.
  WriteGroup(json, "game", world.play.counters, [](const auto& g, auto v) { VisitGame(g, v); });
  json.Key("random");
  // The generator's state makes the line differ when two games agree on every counter but have
  // drawn different random numbers.
  json.Value(world.play.random.State());
  WriteSprites(json, world.play.sprites);
  json.EndObject();
  return json.Text();
}

// Writes everything about the machine and the game, in a fixed order of keys. Two calls in a row
// can differ even if nothing happened between them, as the first empties the records of sounds and
// pad pulses.
std::string DumpState(HeadlessMachine& machine) {
  Game& game = machine.Program();
  JsonWriter json;
  json.BeginObject();
  json.Key("clock");
  json.Value(machine.clock.Ticks());
  json.Key("frames");
  json.Value(game.FrameCount());
  json.Key("caption");
  json.Value(game.Caption());
  // The language the texts are written in, whatever chose it.
  json.Key("language");
  json.Value(std::string(game.display.Speaking().Code()));
  json.Key("ended");
  json.Value(game.Ended());
  json.Key("errorBox");
  if (game.ErrorBoxText()) {
    json.Value(*game.ErrorBoxText());
  } else {
    json.Null();
  }
  // WriteGroup hands its visitor a single group, but two of the flags are worked out from the
  // bonus's phase, so the lambda for the flags captures the bonus as well.
  const BonusState& bonus = game.world.play.counters.bonus;
  WriteGroup(json, "flags", game.world.flags,
             [&bonus](const auto& g, auto v) { VisitFlags(g, bonus, v); });
  WriteGroup(json, "game", game.world.play.counters,
             [](const auto& g, auto v) { VisitGame(g, v); });
  WriteGroup(json, "settings", game.world.shell.settings,
             [](const auto& g, auto v) { VisitSettings(g, v); });
  WriteGroup(json, "hidden", game.world.shell.hidden,
             [](const auto& g, auto v) { VisitHidden(g, v); });
  WriteGroup(json, "shell", game.world.shell.state,
             [](const auto& g, auto v) { VisitShell(g, v); });

  json.Key("display");
  json.BeginObject();
  json.Key("fullScreen");
  json.Value(machine.screen.FullScreen());
  json.Key("tallPixels");
  json.Value(machine.screen.Shape() == PixelShape::kTall);
  json.Key("paletteIsDefault");
  // Compares the palettes themselves, so it turns true again once a changed screen palette is back
  // to the default values.
  json.Value(game.display.screenPalette == game.display.defaultPalette);
  json.Key("lagCount");
  json.Value(game.LastLagCount());
  json.EndObject();

  // What the sound device was told, beside the game's record of the waves played.
  json.Key("soundDevice");
  json.BeginObject();
  json.Key("musicVolume");
  json.Value(machine.MusicVolume());
  json.Key("effectsVolume");
  json.Value(machine.EffectsVolume());
  json.EndObject();

  WritePacks(json, game.world.shell.packs, game.world.flags.demoMode);
  WriteInput(json, game.world.play.input, machine.input.padPulses);
  // The pulses must be reset after WriteInput has shown them; each dump then counts only those
  // since the dump before.
  machine.input.padPulses = 0;
  WriteSprites(json, game.world.play.sprites);
  WriteTexts(json, game.display.LastCanvas());
  WriteCutTexts(json, game.display.LastCanvas());
  WriteSounds(json, machine.sounds);
  WriteEditor(json, game.world.shell.editor);
  WriteShelf(json, machine.shelf);
  // The replays the game keeps, by name.
  json.Key("replays");
  json.BeginArray();
  for (const std::string& name : machine.ReplaysKept().List())
    json.Value(name);
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace quillox
