/*
 * Reads a script line by line and carries out each line as one command on a simulated machine.
 * Until `start`, commands only fill in the setup; `start` builds the machine from it, and later
 * commands drive that machine, print its state or save its picture. Any mistake in a line is
 * thrown as BadScript and ends the run with the line's number. Once the game has ended, commands
 * are still checked for name and argument count, but only `dump` and `shot` have an effect.
 */
#include "platform/headless/sim_script.h"

#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "media/bitmap.h"
#include "platform/headless/headless_machine.h"
#include "platform/headless/state_dump.h"
#include "platform/headless/state_fields.h"

namespace quillox {
namespace {

// Not derived from std::exception, so a handler for that type does not catch it; RunSimScript
// does.
struct BadScript {
  std::string reason;
};

std::vector<std::string> Words(const std::string& line) {
  // Without a '#' find returns npos and the whole line is kept. "down A # jump" gives "down" and
  // "A"; a '#' inside a word cuts it there too, so file names cannot contain one.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

template <class Number>
Number ParseNumber(const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be a number: "12x" stops at the x and is refused, as are a leading '+', a
  // value too large for the type, and "-1" for an unsigned type.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadScript{"not a number: " + text};
  }
  return value;
}

// A key as the script names it: a letter or digit, a key name, or a virtual-key code of two or
// more digits.
uint16_t ParseKey(const std::string& text) {
  // The codes of these keys equal their ASCII values: "A" is 65. A single digit is the key with
  // that digit, so "8" gives 56, while "08" goes on to the number below and gives 8, the same as
  // BACK. Small letters are refused.
  if (text.size() == 1) {
    const char c = text[0];
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint16_t>(c);
    throw BadScript{"unknown key: " + text};
  }
  static const std::vector<std::pair<std::string, uint16_t>> kNames = {
      {"ENTER", 13}, {"ESC", 27}, {"SPACE", 32}, {"BACK", 8},
      {"LEFT", 37},  {"UP", 38},  {"RIGHT", 39}, {"DOWN", 40}};
  for (const auto& [name, code] : kNames) {
    if (name == text) return code;
  }
  const int code = ParseNumber<int>(text);
  // `hold` and `release` use the code as an index into the keyboard state, so it must stay in
  // range.
  if (code < 1 || code > 255) throw BadScript{"key code out of range: " + text};
  return static_cast<uint16_t>(code);
}

bool ParseOnOff(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw BadScript{"expected on or off: " + text};
}

// A condition of `run`: a flag, a negated flag, or a comparison of a number of the state.
class Condition {
 public:
  // Splits at the first '=', '<' or '>': "n>5" becomes the name n, the sign '>' and the target 5.
  // There are no two-character signs: "n>=5" leaves "=5", which is not a number. Whether the name
  // exists is only found out in Holds, which has the state to look in.
  explicit Condition(const std::string& text) {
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
  bool Holds(const MainForm& form) const {
    if (isFlag_) {
      // Stays empty when no flag has the name, which tells a misspelt name from a flag that is
      // false.
      std::optional<bool> flag;
      VisitFlags(form.flags, [&](const char* name, bool value) {
        if (name_ == name) flag = value;
      });
      if (!flag) throw BadScript{"unknown flag: " + name_};
      // Unequal means the condition holds: a false flag with '!' gives false != true, which is
      // true.
      return *flag != negated_;
    }
    const std::optional<double> value = Number(form);
    if (!value) throw BadScript{"unknown number: " + name_};
    if (op_ == '=') return *value == target_;
    if (op_ == '<') return *value < target_;
    return *value > target_;
  }

 private:
  // Looks through all four groups of the state. If a name occurs in more than one, the last one
  // visited counts.
  std::optional<double> Number(const MainForm& form) const {
    std::optional<double> found;
    auto visit = [&](const char* name, const auto& value) {
      using T = std::decay_t<decltype(value)>;
      // Fields that are not numbers are skipped at compile time, so asking for one ends as an
      // unknown number. A bool passes and compares as 0 or 1.
      if constexpr (std::is_arithmetic_v<T>) {
        if (name_ == name) found = static_cast<double>(value);
      }
    };
    VisitGame(form.game, visit);
    VisitSettings(form.settings, visit);
    VisitHidden(form.hidden, visit);
    VisitShell(form.shell, visit);
    return found;
  }

  std::string name_;
  bool isFlag_ = false;
  bool negated_ = false;
  char op_ = '=';
  double target_ = 0;
};

class Simulator {
 public:
  Simulator(std::ostream& out, std::ostream& err, TextRasterizer& fonts)
      : out_(out), err_(err), fonts_(fonts) {}

  // Runs one command; returns an exit status to stop with, or nothing to go on.
  std::optional<int> Command(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    // `w` must hold at least the verb; RunSimScript skips lines without words. The missing machine
    // is what marks the time before `start`.
    if (!machine_) return BeforeStart(w);
    // `dump` and `shot` come before the test for an ended game, so a script can still look at the
    // final state.
    if (verb == "dump") {
      Arguments(w, 0);
      out_ << DumpState(*machine_) << "\n";
      return std::nullopt;
    }
    if (verb == "shot") {
      Arguments(w, 1);
      Shot(w[1]);
      return std::nullopt;
    }
    Check(w);
    if (machine_->Form().Ended()) return std::nullopt;  // only dump and shot act now
    return AfterStart(w);
  }

 private:
  static void Arguments(const std::vector<std::string>& w, std::size_t count,
                        std::size_t optional = 0) {
    // The verb itself is not counted. With `count` 2 and `optional` 1, as for `run`, two or three
    // arguments pass.
    if (w.size() - 1 < count || w.size() - 1 > count + optional) {
      throw BadScript{"wrong number of arguments to " + w[0]};
    }
  }

  // Settings may come in any order, and a repeated one replaces the earlier value. A second
  // `start` never gets here: Check refuses it as unknown.
  std::optional<int> BeforeStart(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "arg") {
      Arguments(w, 1);
      setup_.firstArgument = w[1];
    } else if (verb == "dpi") {
      Arguments(w, 1);
      setup_.dpi = ParseNumber<int>(w[1]);
    } else if (verb == "nofont") {
      Arguments(w, 0);
      setup_.courierInstalled = false;
    } else if (verb == "nosound") {
      Arguments(w, 0);
      setup_.soundDevice = false;
    } else if (verb == "nojoystick") {
      Arguments(w, 0);
      setup_.joystick = false;
    } else if (verb == "start") {
      Arguments(w, 0);
      machine_ = std::make_unique<HeadlessMachine>(setup_, fonts_);
      machine_->Start();
    } else {
      throw BadScript{verb + " before start"};
    }
    return std::nullopt;
  }

  // Every command after start is checked even once the program has ended.
  void Check(const std::vector<std::string>& w) {
    // For each verb, how many arguments it needs and how many more it may take. AfterStart reads
    // its words without testing, relying on this table, so a new command needs an entry here as
    // well as a branch there.
    static const std::vector<std::pair<std::string, std::pair<int, int>>> kShapes = {
        {"down", {1, 0}},      {"up", {1, 0}},       {"press", {1, 0}},       {"hold", {1, 0}},
        {"release", {1, 0}},   {"mouse", {2, 0}},    {"mousebutton", {2, 0}}, {"joystick", {2, 0}},
        {"joybutton", {2, 0}}, {"activate", {1, 0}}, {"frame", {1, 1}},       {"run", {2, 1}},
        {"close", {0, 0}}};
    for (const auto& [verb, shape] : kShapes) {
      if (verb == w[0]) {
        Arguments(w, shape.first, shape.second);
        return;
      }
    }
    throw BadScript{"unknown command after start: " + w[0]};
  }

  std::optional<int> AfterStart(const std::vector<std::string>& w) {
    MainForm& form = machine_->Form();
    ScriptedInput& input = machine_->input;
    const std::string& verb = w[0];
    if (verb == "down") {
      form.FormKeyDown(ParseKey(w[1]));
    } else if (verb == "up") {
      form.FormKeyUp(ParseKey(w[1]));
    } else if (verb == "press") {
      const uint16_t key = ParseKey(w[1]);
      form.FormKeyDown(key);
      // The key going down may end the game, which must then get no further key events.
      if (!form.Ended()) form.FormKeyUp(key);
    } else if (verb == "hold" || verb == "release") {
      // Changes only the state the game reads for itself; unlike `down` and `up`, it sends no key
      // event.
      input.keys[ParseKey(w[1])] = verb == "hold";
    } else if (verb == "mouse") {
      // Motion adds up until the game reads the mouse: "mouse 5 0" twice before a frame is a move
      // of 10.
      input.mouse.dx += ParseNumber<int>(w[1]);
      input.mouse.dy += ParseNumber<int>(w[2]);
    } else if (verb == "mousebutton") {
      const int n = ParseNumber<int>(w[1]);
      // The script counts buttons from 1, the array from 0.
      if (n < 1 || n > 3) throw BadScript{"mouse button out of range: " + w[1]};
      input.mouse.buttons[n - 1] = ParseOnOff(w[2]);
    } else if (verb == "joystick") {
      input.joystick.x = ParseAxis(w[1]);
      input.joystick.y = ParseAxis(w[2]);
    } else if (verb == "joybutton") {
      const int n = ParseNumber<int>(w[1]);
      if (n < 1 || n > 32) throw BadScript{"joystick button out of range: " + w[1]};
      input.joystick.buttons[n - 1] = ParseOnOff(w[2]);
    } else if (verb == "activate") {
      machine_->Activate(ParseOnOff(w[1]));
    } else if (verb == "frame") {
      const uint32_t ms = ParseNumber<uint32_t>(w[1]);
      const int count = w.size() > 2 ? ParseNumber<int>(w[2]) : 1;
      // A count of zero or less runs no frame, and the loop stops early if the game ends.
      for (int i = 0; i < count && !form.Ended(); ++i)
        machine_->Frame(ms);
    } else if (verb == "run") {
      return Run(w);
    } else if (verb == "close") {
      form.Close();
    }
    return std::nullopt;
  }

  static int ParseAxis(const std::string& text) {
    const int value = ParseNumber<int>(text);
    if (value < -300 || value > 300) throw BadScript{"joystick position out of range: " + text};
    return value;
  }

  std::optional<int> Run(const std::vector<std::string>& w) {
    const uint32_t ms = ParseNumber<uint32_t>(w[1]);
    const Condition condition(w[2]);
    // Without a third argument, the limit keeps a condition that never comes true from running the
    // script for ever.
    const long max = w.size() > 3 ? ParseNumber<long>(w[3]) : 100000;
    MainForm& form = machine_->Form();
    // The condition is tested before each frame and before the limit. One that already holds runs
    // no frame, and one that comes true in the very frame that ends the game still counts. A limit
    // of 0 only tests the state as it is.
    for (long events = 0; !condition.Holds(form); ++events) {
      if (events >= max || form.Ended()) {
        err_ << "run: " << w[2] << " did not hold after " << events << " frames\n";
        return kScriptRunTooLong;
      }
      machine_->Frame(ms);
    }
    return std::nullopt;
  }

  void Shot(const std::string& file) {
    Bitmap bitmap;
    bitmap.width = kScreenWidth;
    bitmap.height = kScreenHeight;
    bitmap.colors = machine_->screen.PaletteOnScreen();
    bitmap.pixels.assign(machine_->screen.Shown().begin(), machine_->screen.Shown().end());
    const std::vector<unsigned char> bytes = WriteBmp(bitmap);
    std::ofstream outFile(file, std::ios::binary);
    outFile.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also ends up here, since the failed open leaves the stream
    // in its failed state.
    if (!outFile) throw BadScript{"cannot write " + file};
  }

  std::ostream& out_;
  std::ostream& err_;
  TextRasterizer& fonts_;
  // Read when `start` builds the machine, after which no command changes it.
  MachineSetup setup_;
  std::unique_ptr<HeadlessMachine> machine_;
};

}  // namespace

int RunSimScript(std::istream& in, std::ostream& out, std::ostream& err, TextRasterizer& fonts) {
  Simulator simulator(out, err, fonts);
  std::string line;
  // Empty lines and comments are counted too, so the number in a message matches the line in the
  // script.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    try {
      // Only a `run` that gave up returns a status; the other commands let the script go on.
      if (const auto status = simulator.Command(words)) {
        out.flush();
        return *status;
      }
    } catch (const BadScript& bad) {
      // Flushed first, so that earlier dumps appear ahead of the error when both streams go to one
      // place.
      out.flush();
      err << "line " << number << ": " << bad.reason << "\n";
      return kScriptBad;
    }
  }
  return kScriptDone;
}

}  // namespace quillox
