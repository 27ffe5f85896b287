/*
 * Plays a memory game in which shapes show for a while, hide, and must then be repeated on four
 * keys. AnswerRound() drives most tests: it waits until the keys take input, then presses the
 * controller's own sequence in order. The constants give the expected timing from the moment a
 * sequence is asked for: a delay, the time in sight, then the keys coming back. The last press of
 * a round asks for the next sequence, so rounds follow on without another tap.
 */
#include "engine/core/Time.h"
#include "game/minigames/shape_memory/ShapeMemory_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::shape_memory {
namespace {

// Seconds that the first round's shape stays in sight; each later round adds 0.4.
constexpr double kStayTime = 2.5;
/// A sequence shows this long after it was asked for.
constexpr double kShowDelay = 1.4;
constexpr double kKeysTurn = 0.2;

class ShapeMemoryTest : public MiniGameTest {
 protected:
  ShapeMemoryTest() {
    Open(MiniGameTypes::ShapeMemory);
    controller = game->Object().GetInChildren<ShapeMemory_Controller>();
    ui = game->Object().GetInChildren<ShapeMemory_UIManager>();
  }

  void PressKind(int kind) {
    Tap(ScreenPosition(ui->AnswerButton(kind).Object()));
    Step();
  }
  // Kinds run from 0 to 3, so the next one round the circle is sure to be wrong: 3 gives 0. There
  // must be a press still due, since at() throws for an index outside the sequence.
  int WrongKind() const { return (controller->Sequence().at(controller->AnswerIndex()) + 1) % 4; }
  void TapToStart() {
    Tap({540, 700});
    Step();
  }
  void WaitForTheKeys() {
    ASSERT_TRUE(StepUntil([this] { return controller->IsInputEnabled(); }, 20));
  }
  /// Waits for the keys and presses the sequence, or all of it but the last `spared`.
  void AnswerRound(int spared = 0) {
    WaitForTheKeys();
    // A copy, because the last press completes the round and the controller may put a new sequence
    // in place during the loop.
    const std::vector<int> sequence = controller->Sequence();
    // Adding `spared` to i, instead of taking it from the unsigned size, keeps a short round from
    // wrapping round: one shape with two spared presses nothing.
    for (size_t i = 0; i + spared < sequence.size(); ++i) PressKind(sequence[i]);
  }
  size_t ShapesInSight() const {
    const auto& shapes = ui->Shapes();
    // Hidden shapes stay in the list with a scale of 0, so the list's size would count them too.
    return std::count_if(shapes.begin(), shapes.end(),
                         [](const ShapeMemory_Shape* shape) { return shape->Object().LocalScale().x > 0; });
  }
  int Score() const { return Find("LiveScore") ? std::stoi(TextOf("LiveScore")) : 0; }

  static double Now() { return Time::Now(); }

  Ref<ShapeMemory_Controller> controller;
  Ref<ShapeMemory_UIManager> ui;
};

TEST_F(ShapeMemoryTest, NoPressCountsBeforeTheFirstRoundOrWhileASequenceShows) {
  StepSeconds(2);
  EXPECT_TRUE(controller->Sequence().empty()) << "the prompt waits for its tap";
  PressKind(0);
  ASSERT_EQ(controller->Sequence().size(), 1u) << "a press on a key only starts";
  StepSeconds(kShowDelay + 0.1);
  EXPECT_EQ(ShapesInSight(), 1u);
  PressKind(WrongKind());
  // About 3.7 s after the start, just before the shape goes at 3.9 s. The next wait ends at 4.2 s,
  // past the 4.1 s when the keys are back.
  StepSeconds(kStayTime - 0.3);
  EXPECT_TRUE(scores.empty());
  EXPECT_FALSE(controller->IsInputEnabled());
  StepSeconds(0.2 + kKeysTurn + 0.1);
  EXPECT_TRUE(controller->IsInputEnabled()) << "the keys are back when the shape has shown for its time";
  EXPECT_EQ(ShapesInSight(), 0u);
}

TEST_F(ShapeMemoryTest, EachRoundShowsAFreshSequenceOneLongerForLongerAndScoresWhenWhole) {
  TapToStart();
  double roundStart = Now();
  for (int round = 0; round < 4; ++round) {
    ASSERT_EQ(controller->Sequence().size(), static_cast<size_t>(round + 1));
    // Now() takes off the time already spent on presses since the round was asked for. For round 2
    // the shapes go at 1.4 + 2.5 + 0.8 = 4.7 s, so this stops at 4.6 s and the next wait at 5.0 s,
    // after the keys' 0.2 s.
    StepSeconds(roundStart + kShowDelay + kStayTime + 0.4 * round - 0.1 - Now());
    EXPECT_FALSE(controller->IsInputEnabled()) << "round " << round << " shows for longer";
    StepSeconds(0.2 + kKeysTurn);
    EXPECT_TRUE(controller->IsInputEnabled()) << "round " << round;
    AnswerRound();
    roundStart = Now();
    EXPECT_EQ(Score(), round + 1);
    PressKind(0);
    StepSeconds(0.3);
    PressKind(0);
    EXPECT_TRUE(scores.empty()) << "presses between the rounds do not count";
  }
}

TEST_F(ShapeMemoryTest, AWrongPressEndsTheRunWithTheRoundsCompleted) {
  TapToStart();
  AnswerRound();
  AnswerRound();
  // Presses one of three, so the wrong press falls in the middle of the round.
  AnswerRound(2);
  PressKind(WrongKind());
  StepSeconds(0.1);
  EXPECT_TRUE(scores.empty());
  EXPECT_EQ(ShapesInSight(), 3u) << "the sequence is shown";
  // The score comes only now, about 0.25 s after the wrong press, when the sequence is already in
  // sight.
  StepSeconds(0.15);
  EXPECT_EQ(scores, std::vector<float>{2});
}

TEST_F(ShapeMemoryTest, TheJokerKeepsTheLastShapeInSightAndSparesItsPressButNotInAOneShapeRound) {
  Press("JokerButton");
  TapToStart();
  // Sparing the only shape presses nothing, so a score here would mean that the help had completed
  // the round by itself.
  AnswerRound(1);
  EXPECT_EQ(Score(), 0) << "the one shape was hidden and is asked for";
  PressKind(controller->Sequence().back());
  EXPECT_EQ(Score(), 1);
  WaitForTheKeys();
  EXPECT_EQ(ShapesInSight(), 1u) << "the last of two stays";
  AnswerRound(1);
  EXPECT_EQ(Score(), 2) << "and needs no press";
}

TEST_F(ShapeMemoryTest, AJokerAfterTheSecondLastPressLeavesTheRoundToItsNextPress) {
  TapToStart();
  AnswerRound();
  AnswerRound();
  AnswerRound(1);
  // The one press left is the one the help would spare. The round must still wait for it, then
  // start the next from index 0 without reading past the end.
  Press("JokerButton");
  PressKind(controller->Sequence().back());
  EXPECT_EQ(Score(), 3);
  EXPECT_EQ(controller->AnswerIndex(), 0);
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(ShapeMemoryTest, AContinueWaitsForATapThenShowsANewSequenceOfTheSameLengthWithTheScoreKept) {
  TapToStart();
  AnswerRound();
  AnswerRound();
  WaitForTheKeys();
  PressKind(WrongKind());
  StepSeconds(0.3);
  ASSERT_EQ(scores, std::vector<float>{2});
  // These 5.9 s are longer than the 4.9 s a third round needs until its keys are back, so a
  // sequence begun without the tap would be noticed.
  ContinueAfterAnAd(kShowDelay + kStayTime + 2);
  EXPECT_FALSE(controller->IsInputEnabled()) << "no sequence before the tap";
  Press("TapToContinue");
  Step();
  EXPECT_EQ(controller->Sequence().size(), 3u);
  EXPECT_EQ(TextOf("LiveScore"), "2");
  AnswerRound();
  EXPECT_EQ(Score(), 3);
  WaitForTheKeys();
  PressKind(WrongKind());
  StepSeconds(0.3);
  EXPECT_EQ(scores, (std::vector<float>{2, 3}));
}

TEST_F(ShapeMemoryTest, ARestartBeginsAgainFromNoneOnNewShapes) {
  TapToStart();
  AnswerRound();
  AnswerRound();
  WaitForTheKeys();
  // A Ref does not keep its shape alive: it turns false once the shape is destroyed, which is
  // checked after the restart.
  const Ref<ShapeMemory_Shape> old = ui->Shapes().front();
  controller->RestartGame();
  EXPECT_EQ(TextOf("LiveScore"), "0");
  EXPECT_EQ(controller->Sequence().size(), 1u);
  EXPECT_FALSE(controller->IsInputEnabled()) << "while the sequence shows";
  AnswerRound();
  EXPECT_FALSE(old) << "the shapes of the last run are gone";
  EXPECT_EQ(ui->Shapes().size(), 1u);
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
}  // namespace zv::shape_memory
