/*
 * Answers colour cards with the on-screen keys and checks the deadline and pace of the cards that
 * follow. The first card stands without a time limit; a right answer sends the next one across, a
 * tenth of a second faster, and a wrong answer or a missed deadline reports the score. The right
 * answer is read from the controller at the moment of the press, so a test must let the next card
 * arrive before it answers again. Closed cards stay in the scene and are filtered out by Cards().
 */
#include "game/minigames/color_master/ColorMaster_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::color_master {
namespace {

constexpr double kNextCard = 0.25;

class ColorMasterTest : public MiniGameTest {
 protected:
  ColorMasterTest() {
    Open(MiniGameTypes::ColorMaster);
    rules = game->Object().GetInChildren<ColorMaster_Controller>();
  }

  void PressColor(COLOR color) {
    for (const ColorMaster_Button* key : game->Object().GetAllInChildren<ColorMaster_Button>()) {
      // The same colour can be on a key that is hidden at the moment, so the key must also be
      // active in the scene.
      if (key->GetColor() == color && key->Object().IsActiveInScene()) return TapKey(key->Object());
    }
    // FAIL leaves just this helper; the calling test goes on, but is marked as failed.
    FAIL() << "no key shows " << ToString(color);
  }
  // Takes the next of the four colours and wraps round, so 3 becomes 0 and the result differs from
  // the right one.
  COLOR WrongColor() const { return static_cast<COLOR>((static_cast<int>(rules->CurrentColor()) + 1) % 4); }
  /// Answers right, and waits for the next card.
  void AnswerRight(int times = 1) {
    for (int i = 0; i < times; ++i) {
      PressColor(rules->CurrentColor());
      StepSeconds(kNextCard + 0.05);
    }
  }
  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  std::vector<ColorMaster_Question*> Cards() const {
    std::vector<ColorMaster_Question*> cards = game->Object().GetAllInChildren<ColorMaster_Question>();
    // Closed cards remain among the children, so without this filter an answered card would be
    // counted as in play.
    std::erase_if(cards, [](const ColorMaster_Question* card) { return card->IsClosed(); });
    return cards;
  }
  bool ShowsHelpKeys() const { return Find("JokerButtons") && !Find("Buttons"); }

  Ref<ColorMaster_Controller> rules;
};

TEST_F(ColorMasterTest, TheFirstCardWaitsAndAWrongAnswerOnItEndsTheRunWithNothing) {
  StepSeconds(30);
  EXPECT_TRUE(scores.empty());
  PressColor(WrongColor());
  EXPECT_EQ(scores, std::vector<float>{0});
  PressColor(rules->CurrentColor());
  EXPECT_EQ(Score(), 0) << "the keys are shut";
}

TEST_F(ColorMasterTest, ACardsDeadlineIsHalfAgainTheMoveTimeItWasSentWith) {
  AnswerRight();
  const ColorMaster_Question* card = rules->CurrentQuestion();
  ASSERT_EQ(Cards(), std::vector<ColorMaster_Question*>{rules->CurrentQuestion()});
  EXPECT_LT(ScreenPosition(card->Object()).x, 0) << "it comes in from the left";
  EXPECT_FLOAT_EQ(rules->MoveTime(), 2.9f);
  // The deadline is 2.9 * 1.5 = 4.35 s, and the two waits end at 4.25 s and 4.45 s, one on each
  // side of it.
  StepSeconds(2.9 * 1.5 - 0.1);
  EXPECT_TRUE(scores.empty()) << "crossed and closed, it can still be answered";
  StepSeconds(0.2);
  EXPECT_EQ(scores, std::vector<float>{1});
}

TEST_F(ColorMasterTest, ASecondPressBeforeTheNextCardAnswersNothing) {
  PressColor(rules->CurrentColor());
  // The first press has used up the card. Neither the repeated colour nor the wrong one may score,
  // end the run or send a further card.
  PressColor(rules->CurrentColor());
  PressColor(WrongColor());
  StepSeconds(kNextCard);
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(Cards().size(), 1u) << "one card comes";
  AnswerRight(6);
  StepSeconds(0.5);
  EXPECT_EQ(Score(), 7);
  EXPECT_TRUE(scores.empty()) << "no stray deadline ends good play";
}

TEST_F(ColorMasterTest, TheMoveTimeFallsByATenthToNineTenths) {
  // The time is 2.9 after one answer and drops by 0.1 with each, so twenty answers give 1.0 and
  // one more gives 0.9, the floor.
  AnswerRight(20);
  EXPECT_FLOAT_EQ(rules->MoveTime(), 1);
  AnswerRight();
  EXPECT_FLOAT_EQ(rules->MoveTime(), 0.9f);
  AnswerRight(3);
  EXPECT_FLOAT_EQ(rules->MoveTime(), 0.9f);
  EXPECT_TRUE(scores.empty());
}

TEST_F(ColorMasterTest, AContinueBringsOneStandingCardAndASecondMoreForEachCrossing) {
  AnswerRight(3);
  PressColor(WrongColor());
  ASSERT_EQ(scores, std::vector<float>{3});
  ContinueAfterAnAd(1);
  // Three answers had brought the time to 2.7, and the continue adds a second to it.
  EXPECT_FLOAT_EQ(rules->MoveTime(), 2.7f + 1);
  ASSERT_EQ(Cards().size(), 1u);
  const Vec2 standing = ScreenPosition(Cards()[0]->Object());
  StepSeconds(20);
  EXPECT_EQ(ScreenPosition(Cards()[0]->Object()), standing);
  EXPECT_EQ(scores.size(), 1u) << "the standing card has no deadline";
  AnswerRight();
  EXPECT_EQ(Score(), 4);
  // The answer to the standing card lowers 3.7 to 3.6, so the card that follows expires after 5.4
  // s.
  StepSeconds(3.6 * 1.5);
  EXPECT_EQ(scores, (std::vector<float>{3, 4}));
}

TEST_F(ColorMasterTest, TheHelpKeysStayForFourAnswers) {
  AnswerRight();
  Press("JokerButton");
  // Takes five samples: one straight after the joker and one after each of four answers, the last
  // of which brings the normal keys back.
  std::vector<bool> shown{ShowsHelpKeys()};
  for (int i = 0; i < 4; ++i) {
    AnswerRight();
    shown.push_back(ShowsHelpKeys());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false}));
  EXPECT_TRUE(scores.empty());
}

TEST_F(ColorMasterTest, WordAndInkArePickedApart) {
  ColorMaster_Question& card = *rules->CurrentQuestion();
  constexpr int kDraws = 4000;
  int sameInk = 0;
  std::array<int, 4> inks{};
  for (int i = 0; i < kDraws; ++i) {
    const COLOR ink = card.Randomize();
    ++inks[static_cast<size_t>(ink)];
    sameInk += card.Word() == ink;
  }
  // Two independent picks from four colours agree in a quarter of the draws, about 1000 of 4000.
  // The margin of 0.03 is over four standard deviations, so chance rarely fails the test.
  EXPECT_NEAR(sameInk / double(kDraws), 0.25, 0.03);
  for (const int count : inks) EXPECT_NEAR(count / double(kDraws), 0.25, 0.03);
}

}  // namespace
}  // namespace zv::color_master
