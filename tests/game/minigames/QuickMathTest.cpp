/*
 * Plays a quiz of two cards, where pressing the greater value scores, and checks the number ranges
 * behind its questions. The range tests work on a bare QuickMath_Range, with no game open. The
 * others use a fixture that opens the game, reads both cards to find the right one and moves time
 * on by hand. Each ended run adds its score to the inherited `scores`, so an empty list there
 * means that the run still goes on.
 */
#include "game/minigames/quick_math/QuickMath_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::quick_math {
namespace {

constexpr double kPause = 1;

TEST(QuickMathRange, StepsUpByAFifteenthOrAtLeastOneAndStaysBounded) {
  QuickMath_Range range;
  std::vector<std::pair<int, int>> steps;
  for (int i = 0; i < 5; ++i) {
    range.StepUp();
    steps.emplace_back(range.min, range.max);
  }
  // The pairs fit a growth of 1.15 cut to a whole number: 13 gives 14.95 and so 14, while 14 gives
  // 16.1 and so 16. Where the cut would leave a number unchanged, it goes up by one, as 5 does
  // (5.75 would stay 5).
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 16}}));
  for (int i = 0; i < 1000; ++i) range.StepUp();
  EXPECT_LE(range.max, QuickMath_Range::kLargestMax);
  EXPECT_LT(range.min, range.max);
  const float largestAddend = range.multiplier * static_cast<float>(range.max);
  // A sum of two of the largest operands must still fit an int. The 2.0 makes the product a
  // double, so the check itself cannot overflow.
  EXPECT_LT(2.0 * largestAddend, std::numeric_limits<int>::max());
}

TEST(QuickMathRange, StepsDownByAFifteenthOrAtLeastOneButNeverToZeroNorToAnEmptyRange) {
  struct Case {
    int upSteps;
    int downSteps;
    std::pair<int, int> expected;
  };
  const Case cases[] = {
      {1, 1, {1, 9}},   // (2, 11): 11 / 1.15 is 9
      {7, 3, {4, 12}},  // (8, 20) down three times
      {0, 1, {1, 8}},   // the first range: 1 / 1.15 would be 0
      {3, 30, {1, 2}},  // continue after continue
  };
  for (const Case& test : cases) {
    QuickMath_Range range;
    for (int i = 0; i < test.upSteps; ++i) range.StepUp();
    for (int i = 0; i < test.downSteps; ++i) range.StepDown();
    EXPECT_EQ(std::pair(range.min, range.max), test.expected) << test.upSteps << " up, " << test.downSteps << " down";
    // A sum's operands, from multiplier x min to multiplier x max - 1, are never 0 and never an empty choice.
    const int lo = static_cast<int>(range.multiplier * static_cast<float>(range.min));
    // The cast cuts the fraction off, so min < max alone is not enough: with a multiplier of 0.5,
    // a range from 2 to 3 would give 1 and 1.
    const int hi = static_cast<int>(range.multiplier * static_cast<float>(range.max));
    EXPECT_GE(lo, 1);
    EXPECT_GT(hi, lo);
  }
}

class QuickMathTest : public MiniGameTest {
 protected:
  QuickMathTest() {
    Open(MiniGameTypes::QuickMath);
    rules = game->Object().GetInChildren<QuickMath_Controller>();
    first = Get("FirstCard").Get<QuickMath_Button>();
    second = Get("SecondCard").Get<QuickMath_Button>();
  }

  // On a tie this is the first card and Smaller() the second, so the two never return the same
  // card.
  QuickMath_Button& Greater() const { return first->Value() >= second->Value() ? *first : *second; }
  QuickMath_Button& Smaller() const { return first->Value() >= second->Value() ? *second : *first; }
  void PressCard(const QuickMath_Button& card) { TapKey(card.Object()); }
  /// Answers right, and waits for the next question.
  void AnswerRight(int times = 1) {
    // The cards are compared anew on each turn, since every right answer brings new values. Of the
    // 1.1 s waited, the last 0.1 s already counts against the next question's limit.
    for (int i = 0; i < times; ++i) {
      PressCard(Greater());
      StepSeconds(kPause + 0.1);
    }
  }
  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  // True only if both cards show a value; one alone gives false.
  bool ShowsValues() const {
    return first->Text().find(" = ") != std::string::npos && second->Text().find(" = ") != std::string::npos;
  }

  Ref<QuickMath_Controller> rules;
  QuickMath_Button* first = nullptr;
  QuickMath_Button* second = nullptr;
};

TEST_F(QuickMathTest, TheFirstQuestionWaitsAndEachLaterOneHasItsTimeLimit) {
  // Far longer than any limit, so a timer on the first question would end the run here.
  StepSeconds(20);
  EXPECT_TRUE(scores.empty());
  AnswerRight();
  EXPECT_EQ(Score(), 1);
  EXPECT_FLOAT_EQ(rules->TimeLimit(), 3.4f);
  // With the 0.1 s left over from AnswerRight, 3.3 s of the 3.4 s are gone here, and 3.6 s after
  // the next step.
  StepSeconds(3.2);
  EXPECT_TRUE(scores.empty());
  StepSeconds(0.3);
  EXPECT_EQ(scores, std::vector<float>{1});
}

TEST_F(QuickMathTest, EqualValuesCountAsRight) {
  // From 2 to 2, a product and a sum are both 4.
  const QuickMath_Range even{.min = 2, .max = 3, .multiplier = 1};
  first->UpdateValue(even);
  second->UpdateValue(even);
  ASSERT_EQ(first->Value(), second->Value());
  // Greater() would choose the first card on a tie, so the second is pressed to show that either
  // one counts.
  PressCard(*second);
  EXPECT_EQ(Score(), 1);
  EXPECT_TRUE(scores.empty());
}

TEST_F(QuickMathTest, AWrongPressEndsTheRunOnceAndShutsTheCards) {
  AnswerRight(2);
  PressCard(Smaller());
  EXPECT_EQ(scores, std::vector<float>{2});
  EXPECT_FALSE(first->IsOpen() || second->IsOpen());
  PressCard(Greater());
  StepSeconds(5);
  EXPECT_EQ(scores, std::vector<float>{2}) << "neither a late press nor the time limit ends it again";
  EXPECT_EQ(Score(), 2);
}

TEST_F(QuickMathTest, TheTimeLimitFallsByATenthToOneAndFourTenths) {
  // The limit is 3.5 s less 0.1 s for each right answer: 1.5 s after 20 and 1.4 s after 21, where
  // it stays.
  AnswerRight(20);
  EXPECT_FLOAT_EQ(rules->TimeLimit(), 1.5f);
  AnswerRight();
  EXPECT_FLOAT_EQ(rules->TimeLimit(), 1.4f);
  AnswerRight(4);
  EXPECT_FLOAT_EQ(rules->TimeLimit(), 1.4f);
  EXPECT_TRUE(scores.empty());
}

TEST_F(QuickMathTest, AContinueKeepsTheQuestionUntimedOnEasierRangesWithMoreTime) {
  AnswerRight(7);
  // A copy, taken before the continue changes the range, so that the expected steps down can be
  // worked out from it.
  const QuickMath_Range atSeven = rules->Range();
  StepSeconds(5);
  ASSERT_EQ(scores, std::vector<float>{7});
  const std::string question = first->Text();
  ContinueAfterAnAd(1);
  EXPECT_FLOAT_EQ(rules->TimeLimit(), 2.8f + 0.5f);
  QuickMath_Range expected = atSeven;
  for (int i = 0; i < 3; ++i) expected.StepDown();
  EXPECT_EQ(rules->Range().max, expected.max);
  EXPECT_EQ(first->Text(), question);
  StepSeconds(10);
  EXPECT_EQ(scores.size(), 1u) << "the question stays untimed";
  AnswerRight();
  EXPECT_EQ(Score(), 8);
  // Only the kept question is untimed. The next one runs out within these 4 s and ends the run
  // again, now with 8.
  StepSeconds(4);
  EXPECT_EQ(scores, (std::vector<float>{7, 8}));
}

TEST_F(QuickMathTest, AContinueAtOneStepsTheRangeDownOnce) {
  AnswerRight();
  StepSeconds(4);
  ASSERT_EQ(scores, std::vector<float>{1});
  ContinueAfterAnAd(1);
  EXPECT_EQ(rules->Range().min, QuickMath_Range::kStartMin);
  EXPECT_EQ(rules->Range().max, 9) << "(2, 11) a step down";
}

TEST_F(QuickMathTest, TheHelpShowsTheValuesOfFourQuestionsInARow) {
  AnswerRight();
  Press("JokerButton");
  Step();
  // The first entry is the question on screen when the help was pressed, so it counts as one of
  // the four.
  std::vector<bool> shown{ShowsValues()};
  for (int i = 0; i < 4; ++i) {
    AnswerRight();
    shown.push_back(ShowsValues());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false}));
  // ShowsValues() would also be false if just one card had lost its value, so the first card is
  // checked by itself.
  EXPECT_EQ(first->Text().find(" = "), std::string::npos);
}

}  // namespace
}  // namespace zv::quick_math
