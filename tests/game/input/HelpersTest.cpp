/*
 * Exercises small helpers on their own: random picks, letter numerals, timed routines and
 * animation callbacks. The routines and the animator run on the root scene, so their callbacks
 * arrive only as the test steps time. Most tests record those callbacks in a list and compare its
 * order.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "game/input/AnimEventTriggerDetector.h"
#include "game/input/AnimationController.h"
#include "game/input/CoroutineManager.h"
#include "game/input/Extensions.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, RandomPicksRespectExclusionsAndWeights) {
  const std::vector<int> all{1, 2, 3, 4};
  std::vector<int> left;
  for (int round = 0; round < 2; ++round) {
    std::vector<int> drawn;
    // The items still to be drawn are kept in left between calls. With 4 excluded, three draws use
    // up 1, 2 and 3, and the second round shows that the list is filled again.
    for (int i = 0; i < 3; ++i) drawn.push_back(Extensions::PickRandomNoRepeat(all, left, {4}));
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3));
  }
  // With everything excluded the pick returns the default value 0 and logs an error.
  EXPECT_EQ(Extensions::PickRandomNoRepeat(all, left, all), 0);
  EXPECT_EQ(CountLog(LogType::Error, "There is no item in the list!"), 1);

  const float weights[] = {1, 0, 3};
  int hits[3] = {};
  for (int i = 0; i < 1000; ++i) ++hits[Extensions::PickRandomIndexWithProbability(weights, [](float w) { return w; })];
  EXPECT_EQ(hits[1], 0);
  // Index 2 has 3 of the total weight of 4, so about 750 of 1000 draws fall on it. The tolerance
  // of 50 is more than three standard deviations.
  EXPECT_NEAR(hits[2], 750, 50);
}

TEST_F(HelpersTest, LetterNumeralsCarry) {
  // There is no zero digit: Z is 26, AA is 27 and ZZ is 702. So A plus 52 is 53, written BA, and A
  // plus 702 is 703, written AAA. Going below A stays at A.
  const std::tuple<const char*, int, const char*> cases[] = {{"A", -1, "A"},   {"Z", 1, "AA"},  {"AZ", 1, "BA"},
                                                             {"ZZ", 1, "AAA"}, {"A", 52, "BA"}, {"A", 702, "AAA"}};
  for (const auto& [numeral, amount, sum] : cases)
    EXPECT_EQ(Extensions::UpperCaseAlphabeticAddition(numeral, amount), sum);
}

TEST_F(HelpersTest, ALerpEndsOnExactlyOneUnlessInterruptedAndAlwaysCompletes) {
  const auto run = [this](float seconds, size_t stepsAllowed) {
    std::vector<float> values;
    // The callbacks refer to the local list, so the routine has to end within the ten steps below.
    // The value -1 marks completion.
    Routine::Start(Scene::Root(), CoroutineManager::LerpCoroutine(
                                      [&](float value) { values.push_back(value); }, [&] { values.push_back(-1); },
                                      [&] { return values.size() >= stepsAllowed; }, seconds));
    Step(10);
    return values;
  };
  Step();
  const auto near = [](float value) { return testing::FloatNear(value, 0.001f); };
  // With a length of 2.5 frames each frame adds 0.4. The third would reach 1.2 and is held to
  // exactly 1.
  EXPECT_THAT(run(2.5f / 60, 99), ElementsAre(0, near(0.4f), near(0.8f), 1, -1));
  // Interrupted after its first value, the lerp skips the final 1 but still completes.
  EXPECT_THAT(run(2.5f / 60, 1), ElementsAre(0, -1));
  // A length of zero goes straight to 1, even though the interrupt is already true.
  EXPECT_THAT(run(0, 0), ElementsAre(1, -1));
}

TEST_F(HelpersTest, AnInterruptHastensADelayedAction) {
  bool interrupt = false;
  bool acted = false;
  Routine::Start(Scene::Root(), CoroutineManager::RunDelayedCoroutine(
                                    5, [&] { acted = true; }, [&] { return interrupt; }));
  StepSeconds(1);
  EXPECT_FALSE(acted);
  interrupt = true;
  Step();
  EXPECT_TRUE(acted);
}

TEST_F(HelpersTest, AnAnimationCallsBackAtItsPlayingSpeed) {
  GameObject& door = Scene::Root().AddChild("Door");
  auto& animator = door.Add<Animator>();
  animator.AddClip("Open", 4).SpeedFrom("AnimationSpeed").EventAt(1, "creak");
  animator.SetFloat("AnimationSpeed", 1);
  std::vector<std::string> heard;
  door.Add<AnimEventTriggerDetector>().AnimEventOccured.Add([&](const std::string& key) { heard.push_back(key); });
  // At speed 2 the 4 s clip takes 2 s. The event at 1 s of the clip comes after 0.5 s, the half
  // mark after 1 s and the end after 2 s.
  const Playback playback{[&] { heard.push_back("end"); }, 2, 0.5f, [&] { heard.push_back("half"); }};

  // An unknown clip makes both callbacks at once, the end before the half, so a caller waiting for
  // either still goes on.
  AnimationController::PlayAnimationNamed("Missing", animator, playback);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("end", "half"));

  AnimationController::PlayAnimationNamed("Open", animator, playback);
  StepSeconds(1.1);
  EXPECT_THAT(heard, ElementsAre("creak", "half"));
  StepSeconds(1);
  EXPECT_THAT(heard, ElementsAre("creak", "half", "end"));
}

}  // namespace
}  // namespace zv
