// SPDX-License-Identifier: GPL-3.0-or-later
// record_test_games FOLDER: plays the games the tests watch again, on the simulated machine, with
// a player that follows the ball, and writes each game's replay (NAME.replay) and play's state as
// the game ended (NAME.dump) into FOLDER. Run it (scripts/record-test-games) when a change to the
// rules means the recorded games are to be played anew.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "frontends/headless/headless_machine.h"
#include "frontends/headless/memory_settings_storage.h"
#include "frontends/headless/state_dump.h"
#include "playfield/ball.h"

namespace quillox {
namespace {

constexpr uint32_t kFrameMs = 16;
constexpr uint32_t kLogoFrames = 1000;
constexpr uint32_t kMostFrames = 400000;

enum class Hands { kKeyboard, kMouse, kPad };

struct GameCase {
  const char* name;
  Hands hands;
  HiddenSettings hidden;
  // Frames the player follows the ball before letting it go (the game then ends with the last
  // ball), unless the game is completed first or, when asked, every bonus has run.
  uint32_t playFrames;
  bool untilEveryBonus = false;
};

// Where the paddle's middle should be: under the ball, a little off its middle, and further off
// for every few bounces, so that the ball's path keeps changing.
double Aim(const World& world, uint32_t frame) {
  const double ballMiddle = world.play.counters.ballX + 3;
  const double offsets[] = {-9, 4, -3, 8, 0, -6};
  return ballMiddle + offsets[(frame / 700) % 6];
}

void Steer(HeadlessMachine& machine, Hands hands, int direction, bool launch) {
  ScriptedInput& input = machine.input;
  switch (hands) {
    case Hands::kKeyboard:
      input.keys[kKeyLeft] = direction < 0;
      input.keys[kKeyRight] = direction > 0;
      input.keys[kKeySpace] = launch;
      break;
    case Hands::kMouse:
      input.mouse.dx = direction * 4;
      input.mouse.buttons[0] = launch;
      break;
    case Hands::kPad:
      input.pad->buttons[kPadDpadLeft] = direction < 0;
      input.pad->buttons[kPadDpadRight] = direction > 0;
      input.pad->buttons[kPadA] = launch;
      machine.SendPadKeys();
      break;
  }
}

bool Record(const GameCase& game, const std::string& folder) {
  MemorySettingsStorage storage;
  MachineSetup setup;
  setup.arguments = {"-nofullscreen"};
  HeadlessMachine machine(setup, storage);
  machine.Start();
  Game& program = machine.Program();
  World& world = program.world;
  for (uint32_t i = 0; i < kLogoFrames && !world.flags.menuActive; ++i)
    machine.Frame(kFrameMs);
  program.OnKeyDown(kKeyEsc, kPhysicalEsc);
  program.OnKeyUp(kKeyEsc, kPhysicalEsc);
  machine.Frame(kFrameMs);
  world.shell.hidden = game.hidden;
  world.shell.settings.controlDevice =
      game.hands == Hands::kMouse ? ControlDevice::kMouse : ControlDevice::kKeyboard;
  if (game.hands == Hands::kPad) machine.input.pad = PadState{};
  program.NewGame();
  std::set<BonusKind> bonuses;
  uint32_t frame = 0;
  for (; !world.flags.gameOver && frame < kMostFrames; ++frame) {
    const bool everyBonus = bonuses.size() == 4;  // kNone and the three
    const bool playing = frame < game.playFrames && !(game.untilEveryBonus && everyBonus);
    const double paddleMiddle = world.play.counters.paddleX + world.play.counters.paddleWidth / 2.0;
    const double aim = Aim(world, frame);
    const int direction = !playing                 ? 0
                          : aim < paddleMiddle - 2 ? -1
                          : aim > paddleMiddle + 2 ? 1
                                                   : 0;
    // Let go, the player still serves, so that a ball waiting after a cleared level is lost too.
    Steer(machine, game.hands, direction, true);
    machine.Frame(kFrameMs);
    bonuses.insert(world.play.counters.bonus.kind);
  }
  if (!world.flags.gameOver) {
    std::cerr << game.name << ": the game did not end\n";
    return false;
  }
  const std::map<std::string, std::string>& kept = machine.replays.replays;
  if (kept.size() != 1) {
    std::cerr << game.name << ": " << kept.size() << " replays kept instead of one\n";
    return false;
  }
  std::ofstream(folder + "/" + game.name + ".replay", std::ios::binary) << kept.begin()->second;
  std::ofstream(folder + "/" + game.name + ".dump", std::ios::binary)
      << DumpGameState(machine) << "\n";
  std::cout << game.name << ": " << frame << " frames, score " << world.play.counters.score
            << ", level " << world.play.counters.levelNumber << ", bonuses seen "
            << bonuses.size() - 1 << (world.flags.gameCompleted ? ", completed" : "") << "\n";
  return true;
}

HiddenSettings Start(int32_t lives, int32_t level, uint16_t bonusCycle = 1000) {
  HiddenSettings hidden;
  hidden.startLives = lives;
  hidden.startLevel = level;
  hidden.bonusCycle = bonusCycle;
  return hidden;
}

}  // namespace
}  // namespace quillox

int main(int argc, char** argv) {
  using namespace quillox;
  if (argc != 2) {
    std::cerr << "usage: record_test_games FOLDER\n";
    return 2;
  }
  const GameCase games[] = {
      {"keyboard", Hands::kKeyboard, Start(0, 1), 3000},
      {"mouse", Hands::kMouse, Start(0, 2), 3000},
      {"pad", Hands::kPad, Start(0, 3), 3000},
      {"level30", Hands::kKeyboard, Start(0, 30), 1500},
      {"bonuses", Hands::kKeyboard, Start(0, 5, 20), 20000, true},
      {"completion", Hands::kKeyboard, Start(9, 50), kMostFrames},
  };
  bool recorded = true;
  for (const GameCase& game : games)
    recorded = Record(game, argv[1]) && recorded;
  return recorded ? 0 : 1;
}
