/*
 * Answers colour grids by tapping either the odd square or one of the others, and follows the
 * score, the grid size and the countdown. A right answer scores, refills the time and turns in a
 * new grid; a wrong one takes a second off. Taps during the turn are not judged, so AnswerRight
 * waits for the flip before it returns. The joker freezes the running time, and a continue brings
 * back the score with the clock at rest until the next answer.
 */
#include "game/kit/Countdown.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/color_blind/ColorBlind_GridManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::color_blind {
namespace {

constexpr float kAnswerTime = 6;
/// A flip turns the old grid away and the new one into view.
constexpr double kFlip = 0.25;

class ColorBlindTest : public MiniGameTest {
 protected:
  ColorBlindTest() {
    Open(MiniGameTypes::ColorBlind);
    grid = game->Object().GetInChildren<ColorBlind_GridManager>();
    countdown = game->Object().GetInChildren<kit::Countdown>();
    // The opening grid has to finish its turn before its squares accept an answer.
    StepSeconds(kFlip);
  }

  void TapSquare(int index) {
    Tap(ScreenPosition(grid->Squares().at(index)->Object()));
    Step();
  }
  // Picks square 0 unless that is the odd one, and then square 1, so the index is valid from the
  // smallest grid up.
  int WrongIndex() const { return grid->OddIndex() == 0 ? 1 : 0; }
  void AnswerRight(int times = 1) {
    for (int i = 0; i < times; ++i) {
      // The size is read before the tap, because the growth shows only by comparing it with the
      // size after the flip.
      const size_t squares = SquareCount();
      TapSquare(grid->OddIndex());
      StepSeconds(kFlip);
      // A grown grid's new keys take presses once they have appeared.
      if (SquareCount() != squares) StepSeconds(Button::kAppearTime);
    }
  }
  void AnswerWrong(int times = 1) {
    for (int i = 0; i < times; ++i) TapSquare(WrongIndex());
  }

  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  size_t SquareCount() const { return grid->Squares().size(); }

  Ref<ColorBlind_GridManager> grid;
  Ref<kit::Countdown> countdown;
};

TEST_F(ColorBlindTest, EachRightAnswerScoresWithAFreshGridThatGrowsEveryFourthTimeAndStaysInColour) {
  std::vector<size_t> sizes;
  // Starts above the difference of the first grid, so that the first comparison passes and later
  // ones check that it does not rise.
  float lastDifference = 2;
  for (int answer = 0; answer < 16; ++answer) {
    sizes.push_back(SquareCount());
    for (const ColorBlind_SquareBehaviour* square : grid->Squares()) {
      const Color color = square->GetColor();
      for (const float channel : {color.r, color.g, color.b})
        ASSERT_THAT(channel, testing::AllOf(testing::Ge(0.0f), testing::Le(1.0f)));
    }
    // The odd square keeps the hue of the others and differs by a higher saturation, which is what
    // the player has to spot.
    const Color::HsvParts odd = grid->Squares()[grid->OddIndex()]->GetColor().ToHsv();
    const Color::HsvParts base = grid->Squares()[WrongIndex()]->GetColor().ToHsv();
    EXPECT_NEAR(base.saturation, 0.5f, 1e-3);
    EXPECT_NEAR(base.value, 0.75f, 1e-3);
    EXPECT_NEAR(odd.hue, base.hue, 1e-3);
    EXPECT_GT(odd.saturation, base.saturation);
    EXPECT_LE(grid->Difference(), lastDifference);
    lastDifference = grid->Difference();
    AnswerRight();
  }
  EXPECT_EQ(sizes, (std::vector<size_t>{4, 4, 4, 4, 9, 9, 9, 9, 16, 16, 16, 16, 25, 25, 25, 25}));
  EXPECT_EQ(Score(), 16);
  EXPECT_LT(lastDifference, 0.5f);
  EXPECT_TRUE(scores.empty());
}

TEST_F(ColorBlindTest, ATapWhileTheGridTurnsIsNotJudgedAgainstTheGridThatIsGoing) {
  const int odd = grid->OddIndex();
  TapSquare(odd);
  // The second and third taps hit the old odd position during the turn. Had one been judged wrong,
  // a second would be gone and the time left would be below 5.5.
  TapSquare(odd);
  StepSeconds(0.05);
  TapSquare(odd);
  EXPECT_EQ(Score(), 1);
  EXPECT_GT(countdown->Remaining(), kAnswerTime - 0.5f) << "and it cost no time";
}

TEST_F(ColorBlindTest, TheFirstAnswerStartsTheTimeWhichEachAnswerRefillsAndAWrongOneCuts) {
  StepSeconds(10);
  EXPECT_FALSE(countdown->IsRunning());
  AnswerWrong();
  EXPECT_TRUE(countdown->IsRunning());
  EXPECT_NEAR(countdown->Remaining(), kAnswerTime - 1, 0.05) << "a wrong first answer costs a second already";
  AnswerRight();
  for (int i = 0; i < 6; ++i) {
    // Five seconds pass before each of six answers, 30 in all against a limit of 6, so the run
    // survives only if each answer refills the time.
    StepSeconds(kAnswerTime - 1);
    AnswerRight();
  }
  EXPECT_TRUE(scores.empty()) << "the time is for each answer";
  AnswerWrong(2);
  // The last flip used 0.25 s and two wrong answers 2 s, leaving 3.75 s. Waiting 3.25 s leaves
  // about half a second, which the next 0.6 s uses up.
  StepSeconds(kAnswerTime - 2 - kFlip - 0.5);
  EXPECT_TRUE(countdown->IsRunning());
  StepSeconds(0.6);
  EXPECT_FALSE(countdown->IsRunning());
  TapSquare(grid->OddIndex());
  EXPECT_EQ(Score(), 7) << "answers after the end are ignored";
  StepSeconds(1);
  EXPECT_EQ(scores, std::vector<float>{7});
}

TEST_F(ColorBlindTest, TheFreezeHoldsTheTimeUntilTheNextRightAnswerButNotTheCostOfWrongOnes) {
  AnswerRight();
  Press("JokerButton");
  StepSeconds(20);
  EXPECT_TRUE(scores.empty());
  AnswerWrong(3);
  // The 20 s under the freeze cost nothing: 6 less the flip of 0.25 and three wrong answers leaves
  // 2.75.
  EXPECT_NEAR(countdown->Remaining(), kAnswerTime - kFlip - 3, 0.1);
  AnswerRight();
  StepSeconds(kAnswerTime + 1.1);
  EXPECT_FALSE(scores.empty()) << "the right answer ended the freeze";
}

TEST_F(ColorBlindTest, AContinueKeepsTheScoreAndAFreezeAndWaitsWithAnEasierGridOfTheSameSize) {
  AnswerRight(5);
  Press("JokerButton");
  // Six wrong answers take six seconds, which empties the countdown although it is frozen.
  AnswerWrong(6);
  StepSeconds(1.2);
  ASSERT_EQ(scores, std::vector<float>{5}) << "wrong answers end a frozen run too";
  const float difference = grid->Difference();
  ContinueAfterAnAd(1);
  EXPECT_EQ(SquareCount(), 9u);
  EXPECT_GT(grid->Difference(), difference);
  StepSeconds(10);
  EXPECT_FALSE(countdown->IsRunning()) << "the time waits for the first answer";
  AnswerWrong();
  StepSeconds(20);
  EXPECT_EQ(scores.size(), 1u) << "the freeze was carried over";
  AnswerRight(4);
  EXPECT_EQ(SquareCount(), 16u) << "the growth starts its count afresh";
  // The first of the four right answers ended the freeze, so the time now runs out and the run
  // reports 5 + 4 = 9.
  StepSeconds(kAnswerTime + 1.1);
  EXPECT_EQ(scores, (std::vector<float>{5, 9}));
}

}  // namespace
}  // namespace zv::color_blind
