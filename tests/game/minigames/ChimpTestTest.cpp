/*
 * Plays the number grid wave by wave: the first wave has two numbers and each whole wave brings
 * one more, until the 16 places are full. The helpers read the controller's list of buttons still
 * to be tapped, in number order, so index 0 is the right tap and a higher index is a mistake. From
 * the second wave on, numbers must hide before they accept taps, and the tests wait for that. A
 * mistake reports the score about a second later, through the scores of the base fixture.
 */
#include <numeric>

#include "game/minigames/chimp_test/ChimpTest_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::chimp_test {
namespace {

constexpr double kWaitTime = 3;
constexpr int kPlaces = 16;

class ChimpTestTest : public MiniGameTest {
 protected:
  ChimpTestTest() {
    Open(MiniGameTypes::ChimpTest);
    controller = game->Object().GetInChildren<ChimpTest_Controller>();
    // Gives the first wave time to appear before a test reads its buttons.
    StepSeconds(0.3);
  }

  std::vector<ChimpTest_Button*> Active() const { return controller->ActiveButtons(); }
  std::vector<int> Numbers() const {
    std::vector<int> numbers;
    for (const ChimpTest_Button* button : Active()) numbers.push_back(button->Order());
    return numbers;
  }
  void TapButton(const ChimpTest_Button& button) {
    Tap(ScreenPosition(button.Object()));
    Step();
  }
  /// Waits for the numbers to hide, unless they stay, and taps the wave in order.
  void CompleteWave() {
    // Buttons that already take taps, as in the first wave or after a continue, need no wait;
    // otherwise the numbers must hide first.
    if (!Active().front()->IsInteractable()) StepSeconds(kWaitTime + 0.05);
    // Active() returns a copy, so the loop keeps its order while the taps shorten the controller's
    // own list.
    for (const ChimpTest_Button* button : Active()) TapButton(*button);
    StepSeconds(0.3);
  }
  /// Taps a place that no button of the wave covers.
  void TapAnEmptyPlace() {
    // An inactive button still has a position to tap. On a full grid there is none, and the helper
    // then taps nothing.
    for (const ChimpTest_Button* button : game->Object().GetAllInChildren<ChimpTest_Button>()) {
      if (!button->Object().IsActive()) return TapButton(*button);
    }
  }
  std::string LiveScore() const { return TextOf("LiveScore"); }

  Ref<ChimpTest_Controller> controller;
};

TEST_F(ChimpTestTest, EachWaveCarriesItsNumbersFromOneOnNewPlacesAndScoresItsSizeWhenWhole) {
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Active().front()->IsInteractable()) << "the first wave takes taps at once";
  std::vector<const ChimpTest_Button*> lastPlaces;
  for (int size = 2; size <= 5; ++size) {
    std::vector<int> numbers(size);
    std::iota(numbers.begin(), numbers.end(), 1);
    ASSERT_EQ(Numbers(), numbers);
    const std::vector<ChimpTest_Button*> active = Active();
    // Compares just the first two places, since every wave has at least two. In the first pass
    // lastPlaces is empty, which differs from any pair.
    EXPECT_NE(std::vector<const ChimpTest_Button*>(active.begin(), active.begin() + 2), lastPlaces);
    lastPlaces.assign(active.begin(), active.begin() + 2);
    CompleteWave();
    EXPECT_EQ(LiveScore(), std::to_string(size));
  }
  EXPECT_TRUE(scores.empty());
}

TEST_F(ChimpTestTest, LaterNumbersHideAfterTheirTimeAndOnlyThenTakeTaps) {
  CompleteWave();
  const ChimpTest_Button& first = *Active().front();
  TapButton(first);
  EXPECT_EQ(Active().size(), 3u) << "a tap while the numbers show does nothing";
  StepSeconds(kWaitTime - 0.3);
  EXPECT_FALSE(first.IsInteractable());
  StepSeconds(0.4);
  TapButton(first);
  EXPECT_EQ(Active().size(), 2u);
}

TEST_F(ChimpTestTest, ATapOutOfTurnInTheFirstWaveEndsTheRunWithOne) {
  // Index 1 holds the number 2, tapped before 1. The lost wave had two numbers, so the run scores
  // 2 - 1 = 1.
  TapButton(*Active()[1]);
  StepSeconds(0.9);
  EXPECT_TRUE(scores.empty());
  StepSeconds(0.2);
  EXPECT_EQ(scores, std::vector<float>{1});
}

TEST_F(ChimpTestTest, ATapOutOfTurnInALaterWaveShowsTheNumbersLeftAndEndsWithTheWaveBefore) {
  CompleteWave();
  CompleteWave();
  StepSeconds(kWaitTime + 0.05);
  TapButton(*Active()[0]);
  // With 1 gone the list is 2, 3, 4, so index 2 is the number 4 and the tap is out of turn. The
  // wave of four is lost and the wave of three counts.
  TapButton(*Active()[2]);
  for (const ChimpTest_Button* button : Active()) EXPECT_FALSE(button->IsInteractable());
  // This would be the right number, but the run is already lost, so the tap must not change the
  // score.
  TapButton(*Active()[0]);
  StepSeconds(1.1);
  EXPECT_EQ(scores, std::vector<float>{3});
}

TEST_F(ChimpTestTest, ATapOnAnEmptyPlaceNeitherEndsTheRunNorCountsAsATap) {
  CompleteWave();
  StepSeconds(kWaitTime + 0.05);
  TapAnEmptyPlace();
  StepSeconds(1.1);
  EXPECT_TRUE(scores.empty());
  EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
  CompleteWave();
  EXPECT_EQ(LiveScore(), "3");
}

TEST_F(ChimpTestTest, AWaveLargerThanTheGridUsesEveryPlaceAndScoresOnlyThose) {
  // Fifteen waves, of 2 to 16 numbers, fill the grid for the first time.
  for (int size = 2; size <= kPlaces; ++size) CompleteWave();
  EXPECT_EQ(LiveScore(), std::to_string(kPlaces));
  EXPECT_EQ(Active().size(), static_cast<size_t>(kPlaces)) << "a wave of 17 on 16 places";
  CompleteWave();
  EXPECT_EQ(LiveScore(), std::to_string(kPlaces));
  StepSeconds(kWaitTime + 0.05);
  TapButton(*Active()[1]);
  StepSeconds(1.1);
  EXPECT_EQ(scores, std::vector<float>{kPlaces}) << "the wave before showed no more than the grid";
}

TEST_F(ChimpTestTest, TheJokerShowsTheNumbersLeftForAWhileAndAContinueGoesOnWithTheWave) {
  CompleteWave();
  CompleteWave();
  StepSeconds(kWaitTime + 0.05);
  TapButton(*Active()[0]);
  Press("JokerButton");
  EXPECT_FALSE(Active().front()->IsInteractable()) << "the numbers show again";
  StepSeconds(kWaitTime + 0.05);
  TapButton(*Active()[0]);
  ASSERT_EQ(Numbers(), (std::vector<int>{3, 4}));

  // Of 3 and 4 this taps 4, which loses the wave with 3 as the score. The continue must bring back
  // these same two numbers.
  TapButton(*Active()[1]);
  StepSeconds(1.1);
  ASSERT_EQ(scores, std::vector<float>{3});
  ContinueAfterAnAd(0.3);
  EXPECT_EQ(Numbers(), (std::vector<int>{3, 4})) << "the wave goes on where it was lost";
  EXPECT_TRUE(Active().front()->IsInteractable()) << "with its numbers on show";
  CompleteWave();
  EXPECT_EQ(LiveScore(), "4");
  StepSeconds(kWaitTime + 0.05);
  // The wave of four is now whole, so losing the next one reports 4 as a second score after the
  // first.
  TapButton(*Active()[1]);
  StepSeconds(1.1);
  EXPECT_EQ(scores, (std::vector<float>{3, 4}));
}

}  // namespace
}  // namespace zv::chimp_test
