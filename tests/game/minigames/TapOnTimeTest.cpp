/*
 * Lets a stopwatch run and taps at chosen times to check when it stops, what the tap scores and
 * when the shutter hides the digits. The target is 5 seconds, and the score grows with the
 * distance from it, so 0 is the best result. The watch starts a second after the game, which is
 * why the tests wait for its own time rather than count steps. A score is reported once, at the
 * tap or at the limit.
 */
#include "engine/ui/Image.h"
#include "game/minigames/tap_on_time/Stopwatch.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::tap_on_time {
namespace {

constexpr Vec2 kAnywhere{540, 1100};

class TapOnTimeTest : public MiniGameTest {
 protected:
  TapOnTimeTest() {
    Open(MiniGameTypes::TapOnTime);
    watch = game->Object().GetInChildren<TapOnTime_Timer>();
  }

  /// Lets the watch run to `seconds`, and taps: the tap stops it there.
  void TapAt(float seconds) {
    // The small allowance keeps rounding in the summed frame times from costing one frame more.
    ASSERT_TRUE(StepUntil([&] { return watch->CurrentTime() >= seconds - 0.001f; }));
    Tap(kAnywhere);
  }

  // Costs a frame of play, as it compares the time before and after a step.
  bool IsRunning() {
    const float before = watch->CurrentTime();
    Step();
    return watch->CurrentTime() > before;
  }

  float ShutterFill() const { return Get("Shutter").Get<Image>()->FillAmount(); }

  TapOnTime_Timer* watch = nullptr;
};

TEST_F(TapOnTimeTest, TapsCountOnlyOnceTheWatchIsUnderWay) {
  StepSeconds(0.5);
  Tap(kAnywhere);
  EXPECT_EQ(watch->CurrentTime(), 0) << "the watch starts a second after the game";
  TapAt(0.1f);
  EXPECT_TRUE(IsRunning()) << "a tap before the watch is under way stops nothing";
  EXPECT_TRUE(scores.empty());

  // The frame nearest this time is at about 4.867. That is 13.3 hundredths before 5, cut to 13, at
  // ten points each.
  TapAt(4.866f);
  EXPECT_NEAR(watch->CurrentTime(), 4.867f, 0.001f);
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(scores, std::vector<float>{130}) << "13.3 hundredths early count as 13";
  Tap(kAnywhere);
  EXPECT_EQ(scores.size(), 1u);
}

TEST_F(TapOnTimeTest, ATapWithinAHundredthOfTheTargetScoresNothing) {
  TapAt(5.0f);
  EXPECT_NEAR(watch->CurrentTime(), 5.0f, 0.001f);
  // A reported 0 differs from an empty list, which would mean that the tap had not ended the run.
  EXPECT_EQ(scores, std::vector<float>{0});
}

TEST_F(TapOnTimeTest, WithoutATapTheWatchStopsInTheFirstFramePastItsLimit) {
  // Twelve seconds leave room for the one before the start and the eight up to the limit.
  ASSERT_TRUE(StepUntil([this] { return !scores.empty(); }, 12));
  EXPECT_GT(watch->CurrentTime(), 8);
  EXPECT_LE(watch->CurrentTime(), 8 + 1.0f / 60);
  // Three seconds past the target are 300 hundredths at ten points each; the part of a frame
  // beyond the limit adds nothing.
  EXPECT_EQ(scores, std::vector<float>{3000});
  StepSeconds(1);
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(scores.size(), 1u);
}

TEST_F(TapOnTimeTest, TheJokerKeepsTheDigitsInViewPastTheTarget) {
  ASSERT_TRUE(StepUntil([&] { return watch->CurrentTime() >= 1; }));
  Press("JokerButton");
  ASSERT_TRUE(StepUntil([&] { return watch->CurrentTime() >= 5; }));
  EXPECT_LT(ShutterFill(), 0.5f) << "with the joker the shutter comes down at 6 s";
  EXPECT_FALSE(IsPressable("JokerButton")) << "once the shutter starts down, help comes too late";
}

TEST_F(TapOnTimeTest, WithoutTheJokerTheShutterHidesTheDigitsBeforeTheTarget) {
  ASSERT_TRUE(StepUntil([&] { return watch->CurrentTime() >= Stopwatch::kShutTime; }));
  EXPECT_EQ(ShutterFill(), 1);
}

// Needs no game, so it is a plain test without the fixture.
TEST(TapOnTimeClock, ShowsSecondsAndHundredthsWithLeadingZeros) {
  const std::pair<float, std::string> cases[] = {
      {0, "00:00"}, {0.05f, "00:05"}, {5.5f, "05:50"}, {9.99f, "09:99"}, {12.25f, "12:25"}};
  for (const auto& [time, clock] : cases) EXPECT_EQ(TapOnTime_Timer::FloatToClock(time), clock) << time;
}

}  // namespace
}  // namespace zv::tap_on_time
