// SPDX-License-Identifier: GPL-3.0-or-later
// The pad's buttons and directions as key events: presses, releases, the dead zone and its
// hysteresis, the repeat of a held direction, and a pad that goes away.
#include "frontends/common/pad_keys.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quillox {
namespace {

using Events = std::vector<std::pair<uint16_t, bool>>;

// Feeds a hand-made pad to PadKeys and checks the key events and held keys that come back. A test
// changes pad_, then calls At with a time in milliseconds, which returns what that one update
// reported, in order. keys_ lives through the whole test, so what is held and when it next repeats
// carry over from call to call. The last test stands apart: it reads a pad as a joystick and needs
// no fixture.
class PadKeysTest : public testing::Test {
 protected:
  Events At(uint32_t ms, const PadState* state) {
    Events events;
    keys_.Update(state, ms, [&](uint16_t key, bool down) { events.emplace_back(key, down); });
    return events;
  }
  Events At(uint32_t ms) { return At(ms, &pad_); }

  PadKeys keys_;
  PadState pad_;
};

TEST_F(PadKeysTest, EachButtonAndDirectionIsItsKey) {
  struct Case {
    PadButton button;
    uint16_t key;
  };
  for (const Case& c :
       {Case{kPadA, kKeyPadA}, Case{kPadB, kKeyPadB}, Case{kPadStart, kKeyPadStart},
        Case{kPadBack, kKeyPadBack}, Case{kPadDpadUp, kKeyPadUp}, Case{kPadDpadDown, kKeyPadDown},
        Case{kPadDpadLeft, kKeyPadLeft}, Case{kPadDpadRight, kKeyPadRight}}) {
    pad_.buttons[c.button] = true;
    // Comparing the whole list also proves that no second key came along.
    EXPECT_EQ(At(0), (Events{{c.key, true}})) << PadButtonName(c.button);
    KeyboardState held{};
    keys_.MarkHeld(held);
    EXPECT_TRUE(held[c.key]);
    pad_.buttons[c.button] = false;
    EXPECT_EQ(At(10), (Events{{c.key, false}})) << PadButtonName(c.button);
  }
  pad_.buttons[kPadX] = true;
  EXPECT_TRUE(At(20).empty()) << "X stands for no key";
}

TEST_F(PadKeysTest, TheStickIsADirectionPastHalfItsTravel) {
  struct Case {
    PadAxis axis;
    int position;
    Events events;
  };
  for (const Case& c :
       {Case{kPadLeftX, -16383, {}}, Case{kPadLeftX, -16384, {{kKeyPadLeft, true}}},
        Case{kPadLeftX, 16384, {{kKeyPadRight, true}}},
        Case{kPadLeftY, -32768, {{kKeyPadUp, true}}}, Case{kPadLeftY, 32767, {{kKeyPadDown, true}}},
        Case{kPadRightX, 32767, {}}}) {
    pad_.axes[c.axis] = c.position;
    EXPECT_EQ(At(0), c.events) << PadAxisName(c.axis) << " " << c.position;
    // Centring the stick and dropping the release keeps the cases apart; otherwise the step from
    // -16384 to 16384 would also report Left going up.
    pad_.axes[c.axis] = 0;
    At(1);
  }
}

TEST_F(PadKeysTest, TheStickLetsGoOnlyBelowFortyPercentOfItsTravel) {
  // A stick resting near half way jitters across it; only a return below 40 % (13,106) lets go.
  struct Step {
    int position;
    Events events;
  };
  // Between 13106 and 16383 the answer depends on the past: 15500 keeps a held Right but does not
  // press a released one. Crossing to -15500 releases Right without pressing Left, which needs
  // -16384.
  const Step steps[] = {
      {17500, {{kKeyPadRight, true}}},
      {15500, {}},
      {17500, {}},
      {15500, {}},
      {17500, {}},
      {13106, {}},
      {17500, {}},
      {13105, {{kKeyPadRight, false}}},
      {15500, {}},
      {16383, {}},
      {16384, {{kKeyPadRight, true}}},
      {-15500, {{kKeyPadRight, false}}},
      {-17500, {{kKeyPadLeft, true}}},
      {-15500, {}},
      {-13106, {}},
      {-13105, {{kKeyPadLeft, false}}},
  };
  // Right is down from 30 ms to 240 ms, and 210 ms is short of the 400 after which a direction
  // repeats.
  uint32_t ms = 0;
  for (const Step& step : steps) {
    pad_.axes[kPadLeftX] = step.position;
    ms += 30;  // well inside the repeat delay: every key-down here is a press
    EXPECT_EQ(At(ms), step.events) << step.position;
  }
  pad_.axes[kPadLeftX] = 0;
  for (int position : {-17500, -15500, -17500, -15500}) {
    pad_.axes[kPadLeftY] = position;
    ms += 30;
    // The events are dropped because only the final state counts: -15500 would not press Up by
    // itself, so Up is held only if it survived the jitter.
    At(ms);
  }
  KeyboardState held{};
  keys_.MarkHeld(held);
  EXPECT_TRUE(held[kKeyPadUp]) << "the other axis has the same hysteresis";
}

TEST_F(PadKeysTest, AHeldDirectionRepeatsAndAButtonDoesNot) {
  pad_.buttons[kPadDpadUp] = true;
  pad_.buttons[kPadA] = true;
  At(1000);
  // The first repeat is due 400 ms after the press at 1000, and later ones 100 ms apart. A
  // repeating A button would show up in these lists too.
  EXPECT_TRUE(At(1399).empty());
  EXPECT_EQ(At(1400), (Events{{kKeyPadUp, true}}));
  EXPECT_TRUE(At(1499).empty());
  EXPECT_EQ(At(1500), (Events{{kKeyPadUp, true}}));
  // After a long stall, one repeat, not the whole backlog.
  EXPECT_EQ(At(5000), (Events{{kKeyPadUp, true}}));
  EXPECT_TRUE(At(5050).empty());
}

TEST_F(PadKeysTest, APadThatGoesAwayReleasesWhatItHeld) {
  pad_.buttons[kPadDpadLeft] = true;
  pad_.buttons[kPadB] = true;
  At(0);
  // The order is part of the check: the direction is released before the button.
  EXPECT_EQ(At(10, nullptr), (Events{{kKeyPadLeft, false}, {kKeyPadB, false}}));
  KeyboardState held{};
  keys_.MarkHeld(held);
  EXPECT_FALSE(held[kKeyPadLeft]);
  EXPECT_TRUE(At(2000, nullptr).empty()) << "nothing repeats once the pad is gone";
}

TEST(PadJoystickReading, TheDpadOverridesTheStickAndAIsButtonOne) {
  PadState pad;
  pad.axes[kPadLeftX] = 16384;
  pad.axes[kPadLeftY] = -32768;
  pad.buttons[kPadDpadLeft] = true;
  pad.buttons[kPadA] = true;
  pad.buttons[kPadStart] = true;
  const JoystickReading r = PadJoystickReading(pad);
  EXPECT_TRUE(r.attached);
  // The D-pad replaces only the axis it presses: x is a full -300 against a stick pushed right,
  // while y still comes from the stick.
  EXPECT_EQ(r.x, -300);
  EXPECT_EQ(r.y, -300);
  EXPECT_TRUE(r.buttons[0]);
  EXPECT_TRUE(r.buttons[kPadStart]);
  pad.buttons[kPadDpadLeft] = false;
  // With the D-pad released the stick counts again, scaled to 300 at full travel: 16384 * 300 /
  // 32768 = 150.
  EXPECT_EQ(PadJoystickReading(pad).x, 150);
}

}  // namespace
}  // namespace quillox
