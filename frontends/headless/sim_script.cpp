// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/headless/sim_script.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/replay.h"
#include "frontends/common/file_level_shelf.h"
#include "frontends/common/pad_state.h"
#include "frontends/common/small_file.h"
#include "frontends/headless/headless_machine.h"
#include "frontends/headless/json_writer.h"
#include "frontends/headless/state_dump.h"
#include "frontends/headless/state_fields.h"
#include "media/bitmap.h"
#include "platform/api/keys.h"

namespace quillox {
namespace {

// Runs a script against a simulated machine, one command a line. Commands before start gather a
// setup and level packs; start builds the machine from them, and later commands feed it input,
// send it timer events or print its state. A table gives each command's argument counts and its
// phase, both checked before the command acts. A bad line throws BadScript, which RunSimScript
// turns into a message with the line number and an exit status; what earlier lines did stays done.
struct BadScript {
  std::string reason;
};

// A mark, not a count: CheckArguments drops the upper limit when it sees it.
constexpr int kAnyNumber = -1;
// A replay plays its own recorded frames whatever the timer says; the machine ticks at 60 a second.
constexpr uint32_t kReplayFrameMs = 16;
// The frames a replay may take: the longest replay file holds fewer.
constexpr long kLongestReplayFrames = 100'000'000;

// Every command of the script: how many arguments it takes and what it does. The table is the
// reference `quillox-sim --help` prints.
struct CommandShape {
  const char* verb;
  int required;
  int optional;  // kAnyNumber: as many as given
  // The phase must match exactly: true is refused once the machine exists, false until it does.
  bool beforeStart;
  const char* usage;
  const char* help;
};
// A verb added here also needs a branch in Command, BeforeStart or AfterStart; without one it
// passes the checks and does nothing.
constexpr CommandShape kCommands[] = {
    {"arg", 1, kAnyNumber, true, "arg TEXT...", "the program's command-line arguments"},
    {"dpi", 1, 0, true, "dpi N", "the desktop's logical resolution (default 96)"},
    {"nofont", 0, 0, true, "nofont", "no \"courier\" font installed"},
    {"language", 1, kAnyNumber, true, "language LOCALE|NAME=VALUE...",
     "the languages asked for: LOCALE as the desktop's LANG (de_DE.UTF-8), or any of LANGUAGE, "
     "LC_ALL, LC_MESSAGES, LANG and RUN (quillox --language) set to VALUE (default: none, Czech)"},
    {"nosound", 0, 0, true, "nosound", "no sound device"},
    {"nojoystick", 0, 0, true, "nojoystick", "no joystick (default: one, centred)"},
    {"pack", 1, 1, true, "pack FILE [shipped|player|commandline]",
     "the level pack FILE (relative to the script's folder) is on the machine's shelf, read now "
     "from the disk; the game lists the shelf once, as it starts (default: the player's)"},
    {"replays", 1, 0, true, "replays FOLDER",
     "the game keeps its replays as files in FOLDER (relative to the script's folder), made if "
     "missing (default: in memory)"},
    {"start", 0, 0, true, "start", "the program starts: the game's start-up and the logo"},
    {"down", 1, 1, false, "down KEY [COUNT]", "COUNT key-down events (default 1)"},
    {"up", 1, 1, false, "up KEY [COUNT]", "COUNT key-up events"},
    {"press", 1, 1, false, "press KEY [COUNT]", "COUNT times a key-down, then its key-up"},
    {"hold", 1, 0, false, "hold KEY", "the key is down in the polled keyboard"},
    {"release", 1, 0, false, "release KEY", "the key is up in the polled keyboard"},
    {"mouse", 2, 0, false, "mouse DX DY", "motion for the next input reading"},
    {"mousebutton", 2, 0, false, "mousebutton N on|off", "mouse button 1..3"},
    {"joystick", 2, 0, false, "joystick X Y", "the stick's position, each -300..300"},
    {"joybutton", 2, 0, false, "joybutton N on|off", "joystick button 1..32"},
    {"pad", 1, 2, false, "pad plug|unplug",
     "a game pad is plugged in or pulled out; while in, it is the joystick the game reads and its "
     "buttons and directions send keys"},
    {"pad", 3, 0, false, "pad button NAME down|up",
     "a pad button by SDL's name: a b x y back guide start leftstick rightstick leftshoulder "
     "rightshoulder dpup dpdown dpleft dpright misc1 paddle1..4 touchpad"},
    {"pad", 3, 0, false, "pad axis NAME VALUE",
     "a pad axis (leftx lefty rightx righty lefttrigger righttrigger), -32768..32767"},
    {"activate", 1, 0, false, "activate on|off", "the program gains or loses activation"},
    {"fullscreen", 1, 0, false, "fullscreen on|off",
     "Alt+Enter: the picture moves to the whole screen or into a window"},
    {"frame", 1, 1, false, "frame MS [COUNT]", "COUNT timer events, each MS ms after the last"},
    {"run", 2, 1, false, "run MS COND [MAX]",
     "timer events MS ms apart until COND holds (Flag, !Flag, Name=N, Name<N, Name>N), at most "
     "MAX (default 100000; exit 3 when reached)"},
    {"dump", 0, 1, false, "dump [game]",
     "the whole state as one line of JSON; with game, play's part alone (its flags, the game's "
     "counters, the random generator and the sprites)"},
    {"replay", 1, 0, false, "replay FILE",
     "watches the replay FILE (relative to the script's folder) to its last frame, in frames of "
     "16 ms; a replay the game refuses stops the script"},
    {"palette", 0, 0, false, "palette", "the palette on screen: 256 [r, g, b] as one JSON line"},
    {"shot", 1, 0, false, "shot FILE", "the picture last shown, as an 8-bit BMP"},
    {"close", 0, 0, false, "close", "the window's close command"},
};

// The first row with the verb wins. pad has three rows, so its first one, with 1 to 3 arguments,
// must admit every form; Pad itself tells them apart.
const CommandShape* FindCommand(const std::string& verb) {
  for (const CommandShape& shape : kCommands) {
    if (verb == shape.verb) return &shape;
  }
  return nullptr;
}

void CheckArguments(const CommandShape& shape, const std::vector<std::string>& w) {
  // The verb is w[0] and does not count: "run 16 Flag" gives 2, within the 2 to 3 that run takes.
  const int given = static_cast<int>(w.size()) - 1;
  const bool tooMany = shape.optional != kAnyNumber && given > shape.required + shape.optional;
  if (given < shape.required || tooMany) throw BadScript{"wrong number of arguments to " + w[0]};
}

std::vector<std::string> Words(const std::string& line) {
  // Without a '#', find gives npos and the whole line is kept. A '#' inside a word cuts it too,
  // and words cannot be quoted, so a file name can hold neither '#' nor a blank. The carriage
  // return of a CRLF line end counts as white space and drops out.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

// One line of the script without its end. A line longer than kLongestScriptLine is read only
// that far and one byte more, so that a script without line ends cannot take all memory.
bool ReadScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::istream::int_type c = 0;
  while ((c = in.get()) != std::istream::traits_type::eof()) {
    // An empty line returns true as well, so that a blank line is not taken for the end of the
    // script.
    if (c == '\n') return true;
    line += static_cast<char>(c);
    // The one byte too many stays in the line; its size is how RunSimScript knows the line was
    // cut.
    if (line.size() > kLongestScriptLine) return true;
  }
  // A last line without a line end still counts; false means that nothing was left to read.
  return !line.empty();
}

// Motion gathered for the next input reading, held at the ends of the range.
void AddMotion(int& total, int delta) {
  // Added in 64 bits, as two ints can overflow an int: 2147483647 plus 1 gives 2147483648 here and
  // is then held at 2147483647.
  const int64_t sum = int64_t{total} + delta;
  total = static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Takes the text only if all of it is one number that fits the type. from_chars skips no blanks
// and takes no leading plus, and for an unsigned type no minus either, so a negative frame time is
// refused here.
template <class Number>
Number ParseNumber(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow shows in error, trailing text in end: "16ms" parses as 16 but stops at the m, and is
  // refused.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadScript{"not a number: " + text};
  }
  return value;
}

// The optional count of a repeated command, 1 when absent.
int ParseCount(const std::vector<std::string>& w, std::size_t at) {
  if (w.size() <= at) return 1;
  const int count = ParseNumber<int>(w[at]);
  // Zero is allowed and makes the command do nothing.
  if (count < 0) throw BadScript{"negative count: " + w[at]};
  return count;
}

struct KeyName {
  const char* name;
  uint16_t code;
};
// Names match in capitals only. The function keys have consecutive codes, so F10 is nine after F1.
constexpr KeyName kKeyNames[] = {{"ENTER", kKeyEnter},    {"ESC", kKeyEsc},   {"SPACE", kKeySpace},
                                 {"BACK", kKeyBackspace}, {"LEFT", kKeyLeft}, {"UP", kKeyUp},
                                 {"RIGHT", kKeyRight},    {"DOWN", kKeyDown}, {"F2", kKeyF1 + 1},
                                 {"F10", kKeyF1 + 9}};
// Keys that type nothing the game has a code for, known only by where they sit.
constexpr KeyName kPlaceOnlyKeyNames[] = {
    {"TAB", kPhysicalTab},       {"SHIFT", kPhysicalLeftShift}, {"CTRL", kPhysicalLeftCtrl},
    {"INSERT", kPhysicalInsert}, {"DELETE", kPhysicalDelete},   {"PGUP", kPhysicalPageUp},
    {"PGDN", kPhysicalPageDown}};

// A key event's two codes: what the key types and where it sits.
struct ScriptKey {
  // 0 for a key known only by its place; hold and release then use the physical keys instead.
  uint16_t key = 0;
  uint16_t physicalKey = 0;
};

uint16_t VirtualKeyCode(const std::string& text) {
  // A single character is always the key itself, never a code: "8" is the digit key, code 56,
  // while "08" goes on to the number below and is code 8, Backspace. Capital letters and digits
  // have their ASCII value as virtual-key code, hence the plain cast. A small letter is refused.
  if (text.size() == 1) {
    const char c = text[0];
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint16_t>(c);
    throw BadScript{"unknown key: " + text};
  }
  for (const KeyName& key : kKeyNames) {
    if (text == key.name) return key.code;
  }
  const int code = ParseNumber<int>(text);
  // 0 is refused because it means no key; the upper limit keeps the code a valid index into the
  // polled keyboard.
  if (code < 1 || code >= kKeyCodeCount) throw BadScript{"key code out of range: " + text};
  return static_cast<uint16_t>(code);
}

// A key as the script names it: a letter or digit, a key name, or a virtual-key code of two or
// more digits, at its place on a US keyboard; or a key known only by its place.
ScriptKey ParseKey(const std::string& text) {
  // These names come first, as VirtualKeyCode knows none of them and would throw.
  for (const KeyName& key : kPlaceOnlyKeyNames) {
    if (text == key.name) return {0, key.code};
  }
  const uint16_t key = VirtualKeyCode(text);
  return {key, PhysicalKeyOnUsKeyboard(key)};
}

bool ParseOnOff(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw BadScript{"expected on or off: " + text};
}

int ParseAxis(const std::string& text) {
  const int value = ParseNumber<int>(text);
  // A position outside the range is an error in the script, not clamped like mouse motion.
  if (value < -300 || value > 300) throw BadScript{"joystick position out of range: " + text};
  return value;
}

// A condition of `run`: a flag, a negated flag, or a comparison of a number of the state.
class Condition {
 public:
  explicit Condition(const std::string& text) {
    // The first operator splits the text: "Name>3" becomes the name, '>' and 3. "Name<=5" splits
    // at '<' and leaves "=5", which is not a number, so it is refused. The name itself is checked
    // only when Holds looks it up.
    const std::size_t op = text.find_first_of("=<>");
    if (op == std::string::npos) {
      negated_ = !text.empty() && text[0] == '!';
      name_ = negated_ ? text.substr(1) : text;
      isFlag_ = true;
    } else {
      name_ = text.substr(0, op);
      op_ = text[op];
      target_ = ParseNumber<double>(text.substr(op + 1));
    }
  }

  // Throws BadScript for a name the state does not have.
  bool Holds(const World& world) const {
    if (isFlag_) {
      // Stays empty unless a flag has the name, which keeps an unknown flag apart from one that is
      // false.
      std::optional<bool> flag;
      VisitFlags(world.flags, world.play.counters.bonus, [&](const char* name, bool value) {
        if (name_ == name) flag = value;
      });
      if (!flag) throw BadScript{"unknown flag: " + name_};
      // Unequal means the condition holds: a set flag holds for "Flag", where negated_ is false,
      // and fails for "!Flag".
      return *flag != negated_;
    }
    const std::optional<double> value = Number(world);
    if (!value) throw BadScript{"unknown number: " + name_};
    // The state's value and the target are both doubles, so a whole number of ordinary size
    // compares exactly.
    if (op_ == '=') return *value == target_;
    if (op_ == '<') return *value < target_;
    return *value > target_;
  }

 private:
  // Looks the name up among the counters, the settings, the hidden values and the shell's state.
  // All four are visited to the end, so if two had a field of the same name, the later one would
  // count.
  std::optional<double> Number(const World& world) const {
    std::optional<double> found;
    auto visit = [&](const char* name, const auto& value) {
      using T = std::decay_t<decltype(value)>;
      // The visitors pass fields of several types, so the choice is made at compile time. An enum
      // is compared by its underlying number and a bool as 0 or 1; a field of any other type is
      // passed over, and naming it gives "unknown number".
      if constexpr (std::is_enum_v<T>) {
        if (name_ == name)
          found = static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
      } else if constexpr (std::is_arithmetic_v<T>) {
        if (name_ == name) found = static_cast<double>(value);
      }
    };
    VisitGame(world.play.counters, visit);
    VisitSettings(world.shell.settings, visit);
    VisitHidden(world.shell.hidden, visit);
    VisitShell(world.shell.state, visit);
    return found;
  }

  // A flag uses negated_ and leaves op_ and target_ at their defaults; a comparison does the
  // reverse.
  std::string name_;
  bool isFlag_ = false;
  bool negated_ = false;
  char op_ = '=';
  double target_ = 0;
};

// One run of a script: the setup until start, the machine from then on.
class Simulator {
 public:
  // Keeps references to the streams and the storage, which must outlive it; the folder is its own
  // copy.
  Simulator(std::ostream& out, std::ostream& err, SettingsStorage& storage,
            std::filesystem::path scriptFolder)
      : out_(out), err_(err), storage_(storage), scriptFolder_(std::move(scriptFolder)) {}

  // Runs one command; returns an exit status to stop with, or nothing to go on.
  std::optional<int> Command(const std::vector<std::string>& w) {
    // The words must not be empty; RunSimScript skips such lines.
    const CommandShape* shape = FindCommand(w[0]);
    if (shape == nullptr) throw BadScript{"unknown command: " + w[0]};
    CheckArguments(*shape, w);
    // machine_ is null until start, which is how the phases are told apart. A second start is
    // refused here too: its beforeStart is true while !machine_ is false.
    if (shape->beforeStart != !machine_) {
      throw BadScript{w[0] + (machine_ ? " after start" : " before start")};
    }
    if (!machine_) {
      BeforeStart(w);
      return std::nullopt;
    }
    // The commands that only look are handled before the test for the game's end, so a script can
    // still examine the final state.
    if (w[0] == "dump") {
      if (w.size() > 1 && w[1] != "game") throw BadScript{"expected dump or dump game"};
      out_ << (w.size() > 1 ? DumpGameState(*machine_) : DumpState(*machine_)) << "\n";
    } else if (w[0] == "palette") {
      Palette();
    } else if (w[0] == "shot") {
      Shot(w[1]);
    } else if (!machine_->Program().Ended()) {  // only dump, palette and shot act now
      return AfterStart(w);
    }
    // A command given after the game has ended also comes here: its arguments were counted but not
    // parsed, and the script goes on.
    return std::nullopt;
  }

 private:
  void BeforeStart(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "arg") {
      // Replaces the arguments of an earlier arg line rather than adding to them.
      setup_.arguments.assign(w.begin() + 1, w.end());
    } else if (verb == "dpi") {
      setup_.dpi = ParseNumber<int>(w[1]);
    } else if (verb == "language") {
      for (auto word = w.begin() + 1; word != w.end(); ++word)
        AskLanguage(*word);
    } else if (verb == "nofont") {
      setup_.courierInstalled = false;
    } else if (verb == "nosound") {
      setup_.soundDevice = false;
    } else if (verb == "nojoystick") {
      setup_.joystick = false;
    } else if (verb == "pack") {
      AddPack(w);
    } else if (verb == "replays") {
      setup_.replaysFolder = scriptFolder_ / w[1];
    } else if (verb == "start") {
      // From here on the setup commands are refused. The packs go on the shelf before Start,
      // because the game lists it only once, while starting.
      machine_ = std::make_unique<HeadlessMachine>(setup_, storage_);
      machine_->shelf.files = packs_;
      machine_->Start();
    }
  }

  // The file keeps the name the script gives it, so the problems it shows do not depend on
  // where the script runs.
  void AddPack(const std::vector<std::string>& w) {
    // The origin is the player's unless a second argument names another.
    PackOrigin origin = PackOrigin::kPlayer;
    if (w.size() > 2) {
      if (w[2] == "shipped") {
        origin = PackOrigin::kShipped;
      } else if (w[2] == "commandline") {
        origin = PackOrigin::kCommandLine;
      } else if (w[2] != "player") {
        throw BadScript{"expected shipped, player or commandline: " + w[2]};
      }
    }
    const ShelfFile packFile = ReadShelfFile(scriptFolder_ / w[1], w[1], origin);
    // The command line's pack comes first on a real shelf.
    if (origin == PackOrigin::kCommandLine) {
      // After packs A and B, a command line's C gives C, A, B. A second command line's pack goes
      // before the first.
      packs_.insert(packs_.begin(), packFile);
    } else {
      packs_.push_back(packFile);
    }
  }

  void AskLanguage(const std::string& word) {
    LanguageWishes& wishes = setup_.languages;
    const std::size_t equals = word.find('=');
    // A bare word such as de_DE.UTF-8 does the same as LANG=de_DE.UTF-8. The split is at the first
    // '=', so a value may hold more of them. For a variable given twice the last value stays.
    if (equals == std::string::npos) {
      wishes.lang = word;
      return;
    }
    const std::string name = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (name == "LANGUAGE") {
      wishes.language = value;
    } else if (name == "LC_ALL") {
      wishes.lcAll = value;
    } else if (name == "LC_MESSAGES") {
      wishes.lcMessages = value;
    } else if (name == "LANG") {
      wishes.lang = value;
    } else if (name == "RUN") {
      wishes.thisRun = value;
    } else {
      throw BadScript{"unknown language variable: " + name};
    }
  }

  // Called only with a machine whose game has not ended. A verb that gives an exit status returns
  // it from its own branch; the others fall through to the end.
  std::optional<int> AfterStart(const std::vector<std::string>& w) {
    Game& game = machine_->Program();
    ScriptedInput& input = machine_->input;
    const std::string& verb = w[0];
    if (verb == "down" || verb == "up" || verb == "press") {
      const ScriptKey key = ParseKey(w[1]);
      const int count = ParseCount(w, 2);
      // Any event can end the game, so that is tested before each one, and for press also between
      // the key-down and its key-up. press is neither "up" nor "down", so both lines below run for
      // it.
      for (int i = 0; i < count && !game.Ended(); ++i) {
        if (verb != "up") game.OnKeyDown(key.key, key.physicalKey);
        if (verb != "down" && !game.Ended()) game.OnKeyUp(key.key, key.physicalKey);
      }
    } else if (verb == "hold" || verb == "release") {
      const ScriptKey key = ParseKey(w[1]);
      // Only the polled state changes here; no key event is sent. A key with a code is kept by
      // that code, and ScriptedInput derives its place when asked; one without a code can be kept
      // by its place alone.
      if (key.key != 0) {
        input.keys[key.key] = verb == "hold";
      } else {
        input.physicalKeys[key.physicalKey] = verb == "hold";
      }
    } else if (verb == "mouse") {
      // Several mouse lines before the next reading add up.
      AddMotion(input.mouse.dx, ParseNumber<int>(w[1]));
      AddMotion(input.mouse.dy, ParseNumber<int>(w[2]));
    } else if (verb == "mousebutton") {
      const int n = ParseNumber<int>(w[1]);
      // Checked before it is used as an index; the script counts buttons from 1, the array from 0.
      if (n < 1 || n > 3) throw BadScript{"mouse button out of range: " + w[1]};
      input.mouse.buttons[n - 1] = ParseOnOff(w[2]);
    } else if (verb == "joystick") {
      input.joystick.x = ParseAxis(w[1]);
      input.joystick.y = ParseAxis(w[2]);
    } else if (verb == "joybutton") {
      const int n = ParseNumber<int>(w[1]);
      if (n < 1 || n > 32) throw BadScript{"joystick button out of range: " + w[1]};
      input.joystick.buttons[n - 1] = ParseOnOff(w[2]);
    } else if (verb == "pad") {
      Pad(w);
    } else if (verb == "activate") {
      machine_->Activate(ParseOnOff(w[1]));
    } else if (verb == "fullscreen") {
      machine_->screen.SetFullScreen(ParseOnOff(w[1]));
    } else if (verb == "frame") {
      const uint32_t ms = ParseNumber<uint32_t>(w[1]);
      const int count = ParseCount(w, 2);
      // Stops early without an error if the game ends, unlike run.
      for (int i = 0; i < count && !game.Ended(); ++i)
        machine_->Frame(ms);
    } else if (verb == "run") {
      return Run(w);
    } else if (verb == "replay") {
      return WatchReplay(w[1]);
    } else if (verb == "close") {
      game.Close();
    }
    return std::nullopt;
  }

  // The pad's new state reaches the game at once, as the window's loop passes it on.
  void Pad(const std::vector<std::string>& w) {
    // A reference, so the changes below act on the pad that the game reads.
    std::optional<PadState>& pad = machine_->input.pad;
    const std::string& what = w[1];
    if (w.size() == 2 && what == "unplug") {
      machine_->UnplugPad();
      return;
    }
    if (w.size() == 2 && what == "plug") {
      // Plugging in a pad that is already there keeps its buttons and axes as they are.
      if (!pad) pad = PadState{};
    } else if (w.size() == 4 && (what == "button" || what == "axis")) {
      if (!pad) throw BadScript{"no pad plugged in"};
      if (what == "button") {
        const std::optional<PadButton> button = PadButtonNamed(w[2]);
        if (!button) throw BadScript{"unknown pad button: " + w[2]};
        if (w[3] != "down" && w[3] != "up") throw BadScript{"expected down or up: " + w[3]};
        pad->buttons[*button] = w[3] == "down";
      } else {
        const std::optional<PadAxis> axis = PadAxisNamed(w[2]);
        if (!axis) throw BadScript{"unknown pad axis: " + w[2]};
        const int value = ParseNumber<int>(w[3]);
        // The range reaches one further below zero than above, as in a signed 16-bit number:
        // -32768 to 32767.
        if (value < -kPadAxisMax - 1 || value > kPadAxisMax) {
          throw BadScript{"pad axis position out of range: " + w[3]};
        }
        pad->axes[*axis] = value;
      }
    } else {
      // Reached when the number of arguments suits the table but not the form, as in "pad button
      // a" without down or up.
      throw BadScript{
          "expected pad plug, pad unplug, pad button NAME down|up or pad axis NAME "
          "VALUE"};
    }
    machine_->SendPadKeys();
  }

  std::optional<int> Run(const std::vector<std::string>& w) {
    const uint32_t ms = ParseNumber<uint32_t>(w[1]);
    // Parsed before any frame runs, so a malformed condition leaves the game untouched.
    const Condition condition(w[2]);
    const long max = w.size() > 3 ? ParseNumber<long>(w[3]) : 100000;
    Game& game = machine_->Program();
    // The condition is tested before each frame, so one that already holds costs none, and an
    // unknown name is reported before the first frame.
    for (long events = 0; !condition.Holds(game.world); ++events) {
      // With MAX 5, five frames run and the condition is tested once more after the fifth; only if
      // it still fails does the script stop. A game that ends first gives the same status, as the
      // condition can no longer come true.
      if (events >= max || game.Ended()) {
        err_ << "run: " << w[2] << " did not hold after " << events << " frames\n";
        return kScriptRunTooLong;
      }
      machine_->Frame(ms);
    }
    return std::nullopt;
  }

  std::optional<int> WatchReplay(const std::string& file) {
    // The size limit keeps an oversized file from being read whole into memory.
    const StoredText text = ReadSmallRegularFile(scriptFolder_ / file, kMaxReplayBytes);
    if (text.kind != StoredText::Kind::kText) {
      err_ << "replay: cannot read " << file << "\n";
      return kScriptBad;
    }
    Game& game = machine_->Program();
    game.WatchReplay(text.text, file);
    // Ends when the replay has been watched, when the game stops watching or ends, or at the frame
    // limit, which guards against a loop without end. Only the first is a success, so the test
    // after the loop asks for that alone.
    for (long frames = 0; frames < kLongestReplayFrames && game.WatchingReplay() &&
                          !game.ReplayWatched() && !game.Ended();
         ++frames) {
      machine_->Frame(kReplayFrameMs);
    }
    if (!game.ReplayWatched()) {
      err_ << "replay: " << file << " was not played to its end\n";
      return kScriptBad;
    }
    return std::nullopt;
  }

  void Palette() {
    JsonWriter json;
    json.BeginArray();
    // An entry's place in the array is its colour index, so the order must be kept.
    for (const PaletteEntry& entry : machine_->screen.PaletteOnScreen())
      json.Value(std::array<int, 3>{entry.red, entry.green, entry.blue});
    json.EndArray();
    out_ << json.Text() << "\n";
  }

  void Shot(const std::string& file) {
    Bitmap bitmap;
    bitmap.width = kScreenWidth;
    bitmap.height = kScreenHeight;
    // The pixels are indexes into the palette, so the shot needs the palette on screen at the same
    // moment to have the right colours.
    bitmap.colors = machine_->screen.PaletteOnScreen();
    bitmap.pixels.assign(machine_->screen.Shown().begin(), machine_->screen.Shown().end());
    const std::vector<unsigned char> bytes = WriteBmp(bitmap);
    // The name is used as given, so a relative one starts from the working directory, not from the
    // script's folder as for pack and replay.
    std::ofstream outFile(file, std::ios::binary);
    outFile.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test reports it too.
    if (!outFile) throw BadScript{"cannot write " + file};
  }

  std::ostream& out_;
  std::ostream& err_;
  SettingsStorage& storage_;
  std::filesystem::path scriptFolder_;
  // In shelf order; handed to the machine at start.
  std::vector<ShelfFile> packs_;
  MachineSetup setup_;
  std::unique_ptr<HeadlessMachine> machine_;
};

}  // namespace

void PrintSimHelp(std::ostream& out) {
  out << "usage: quillox-sim [SCRIPT]\n"
         "Runs the game on a simulated machine, one command a line from SCRIPT (standard input\n"
         "when absent); '#' starts a comment. Exit status: 0, 2 for a bad script, 3 when run\n"
         "reaches MAX.\n\nBefore start:\n";
  // Two passes over the one table, so a new row shows up under the right heading by itself.
  for (bool before : {true, false}) {
    if (!before)
      out << "\nAfter start (once the program has ended only dump, palette and shot act):\n";
    for (const CommandShape& shape : kCommands) {
      if (shape.beforeStart != before) continue;
      std::string usage = shape.usage;
      // Pads the usage to 24 columns, or by two blanks when it is longer, so the help text never
      // touches it: "dpi N" grows from 5 to 24.
      usage.resize(std::max<std::size_t>(usage.size() + 2, 24), ' ');
      out << "  " << usage << shape.help << "\n";
    }
  }
  out << "\nKEY: one letter A-Z or digit 0-9, one of";
  for (const KeyName& key : kKeyNames)
    out << " " << key.name;
  out << ", or a virtual-key code of two or more digits (08 is Backspace); each at its place on a\n"
         "US keyboard. Keys known only by their place:";
  for (const KeyName& key : kPlaceOnlyKeyNames)
    out << " " << key.name;
  out << ".\n";
}

int RunSimScript(std::istream& in, std::ostream& out, std::ostream& err, SettingsStorage& storage,
                 const std::filesystem::path& scriptFolder) {
  Simulator simulator(out, err, storage, scriptFolder);
  std::string line;
  // Blank and comment lines count too, so the number in a message is the one an editor shows.
  for (int number = 1; ReadScriptLine(in, line); ++number) {
    if (line.size() > kLongestScriptLine) {
      // The output is flushed before each message or return, so what the script printed comes
      // ahead of the error about it.
      out.flush();
      err << "line " << number << ": longer than " << kLongestScriptLine << " bytes\n";
      return kScriptBad;
    }
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    try {
      // A status ends the run at once, and the lines after it are not read.
      if (const auto status = simulator.Command(words)) {
        out.flush();
        return *status;
      }
    } catch (const BadScript& bad) {
      out.flush();
      err << "line " << number << ": " << bad.reason << "\n";
      // BadScript is not a std::exception, so the handler in main would not catch it; it must be
      // dealt with here.
      return kScriptBad;
    }
  }
  // The end of the input is a success, whether or not the game was started or has ended.
  return kScriptDone;
}

}  // namespace quillox
