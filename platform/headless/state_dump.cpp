/*
 * Builds one JSON text describing a headless game at the moment of the call. DumpState opens the
 * outer object and runs the small writers one after another; each adds its own key and value to
 * the same JsonWriter, so the order of the calls is the order of the keys. The plain state groups
 * are walked by the Visit functions of state_fields.h, while input, sprites, texts and sounds have
 * layouts written out by hand. Taking a dump changes the machine: its list of sound events is
 * emptied.
 */
#include "platform/headless/state_dump.h"

#include "platform/headless/json_writer.h"
#include "platform/headless/state_fields.h"
#include "playfield/kostka.h"
#include "playfield/micek.h"

namespace quillox {
namespace {

// The callback takes `const auto&` because the fields of a group may differ in type, and each call
// picks the JsonWriter::Value that fits. A field of a type no Value accepts stops the build here.
template <class Group, class VisitGroup>
void WriteGroup(JsonWriter& json, const char* name, const Group& group, VisitGroup visitGroup) {
  json.Key(name);
  json.BeginObject();
  visitGroup(group, [&json](const char* field, const auto& value) {
    json.Key(field);
    json.Value(value);
  });
  json.EndObject();
}

// Writes its own key, so it must be called inside an open object.
void WriteColor(JsonWriter& json, const char* name, Rgb color) {
  json.Key(name);
  json.Value(std::array<int, 3>{color.r, color.g, color.b});
}

// Lists the states that are set by name, so an input with no bit set gives an empty array. The
// order of kDirections must follow bits 0 to 3.
void WriteInput(JsonWriter& json, const InputDevices& input) {
  static constexpr std::array<const char*, 4> kDirections = {"StateUp", "StateDown", "StateLeft",
                                                             "StateRight"};
  json.Key("input");
  json.BeginObject();
  json.Key("InputStates");
  json.BeginArray();
  for (int bit = 0; bit < static_cast<int>(input.InputStates().size()); ++bit) {
    if (!input.InputStates()[bit]) continue;
    // Button names count from 1: the bit equal to StateButton1 becomes "StateButton1", the next
    // one "StateButton2".
    json.Value(bit < 4 ? std::string(kDirections[bit])
                       : "StateButton" + std::to_string(bit - StateButton1 + 1));
  }
  json.EndArray();
  json.Key("devices");
  json.BeginArray();
  if (input.Keyboard.Enabled) json.Value("keyboard");
  if (input.Mouse.Enabled) json.Value("mouse");
  if (input.Joystick.Enabled) json.Value("joystick");
  json.EndArray();
  json.EndObject();
}

void WriteSprites(JsonWriter& json, const SpriteEngine& engine) {
  json.Key("sprites");
  json.BeginArray();
  for (const auto& sprite : engine.Sprites()) {
    json.BeginObject();
    json.Key("class");
    json.Value(sprite->ClassName());
    json.Key("X");
    json.Value(sprite->X);
    json.Key("Y");
    json.Value(sprite->Y);
    json.Key("Z");
    json.Value(sprite->Z());
    json.Key("Width");
    json.Value(sprite->Width);
    json.Key("Height");
    json.Value(sprite->Height);
    json.Key("Image");
    if (sprite->Image != nullptr) {
      json.Value(sprite->Image->Name);
    } else {
      json.Null();
    }
    // A killed sprite still in the engine's list is written like the others, told apart by this
    // value alone.
    json.Key("killed");
    json.Value(sprite->Killed());
    // The direction keys exist only for the classes that have them, so a reader of the dump must
    // allow for their absence. The cast also matches classes derived from Micek.
    if (const auto* ball = dynamic_cast<const Micek*>(sprite.get())) {
      json.Key("DirectionX");
      json.Value(ball->DirectionX);
      json.Key("DirectionY");
      json.Value(ball->DirectionY);
    }
    if (const auto* brick = dynamic_cast<const Kostka*>(sprite.get())) {
      json.Key("DirectionX");
      json.Value(brick->DirectionX);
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
    // A brush style other than kSolid is reported as "clear".
    json.Value(text.brush == BrushStyle::kSolid ? "solid" : "clear");
    WriteColor(json, "brushColor", text.brushColor);
    WriteColor(json, "fontColor", text.fontColor);
    json.EndObject();
  }
  json.EndArray();
}

void WriteSounds(JsonWriter& json, std::vector<HeadlessMachine::SoundEvent>& sounds) {
  json.Key("sounds");
  json.BeginArray();
  for (const auto& event : sounds) {
    json.BeginObject();
    json.Key("wave");
    json.Value(event.wave);
    json.Key("action");
    json.Value(event.action == WaveAction::kPlay ? "play" : "stop");
    json.EndObject();
  }
  json.EndArray();
  // Each dump thus holds only the sound events added since the one before; a second dump taken at
  // once has an empty array.
  sounds.clear();
}

}  // namespace

// The machine is taken by non-const reference because WriteSounds clears its events.
std::string DumpState(HeadlessMachine& machine) {
  MainForm& form = machine.Form();
  JsonWriter json;
  json.BeginObject();
  json.Key("clock");
  json.Value(machine.clock.Ticks());
  json.Key("frames");
  json.Value(form.TimerEvents());
  json.Key("caption");
  json.Value(form.Caption());
  json.Key("ended");
  json.Value(form.Ended());
  json.Key("errorBox");
  if (form.ErrorBoxText()) {
    json.Value(*form.ErrorBoxText());
  } else {
    json.Null();
  }
  // VisitFlags and its siblings are function templates and cannot be passed as arguments
  // themselves, so each is wrapped in a lambda.
  WriteGroup(json, "flags", form.flags, [](const auto& g, auto v) { VisitFlags(g, v); });
  WriteGroup(json, "game", form.game, [](const auto& g, auto v) { VisitGame(g, v); });
  WriteGroup(json, "settings", form.settings, [](const auto& g, auto v) { VisitSettings(g, v); });
  WriteGroup(json, "hidden", form.hidden, [](const auto& g, auto v) { VisitHidden(g, v); });
  WriteGroup(json, "shell", form.shell, [](const auto& g, auto v) { VisitShell(g, v); });

  json.Key("display");
  json.BeginObject();
  json.Key("fullScreen");
  json.Value(machine.screen.FullScreen());
  json.Key("paletteIsDefault");
  // The color table is reduced to one comparison; its entries are not written.
  json.Value(form.DirectDraw.DisplayColorTable == form.DirectDraw.DefaultColorTable);
  json.Key("lagCount");
  json.Value(form.LastLagCount());
  json.EndObject();

  WriteInput(json, form.DirectInput);
  WriteSprites(json, form.DirectSprite);
  WriteTexts(json, form.DirectDraw.LastCanvas());
  WriteSounds(json, machine.sounds);
  json.EndObject();
  return json.Text();
}

}  // namespace quillox
