/*
 * Holds the finger down for measured times to stack cubes, then checks whether the walker crosses
 * the gap, what it leaves behind and how the pace changes. The fixture works out from the
 * positions of walker and pillar how many cubes are too few, enough or too many, so the tests hold
 * for pillars of varying size and distance. Those numbers describe the present gap only and change
 * as soon as a pillar is reached. A crossing shows as a higher score, a fall as a new entry in the
 * list of scores.
 */
#include <cmath>

#include "game/kit/LiveScore.h"
#include "game/minigames/stack_move/Stack_MoveCharacterController.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::stack_move {
namespace {

constexpr Vec2 kThumb{540, 640};

class StackMoveTest : public MiniGameTest {
 protected:
  StackMoveTest() {
    Open(MiniGameTypes::StackMove);
    character = game->Object().GetInChildren<Stack_MoveCharacterController>();
  }

  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  float X() const { return character->Object().LocalPosition().x; }
  /// The cube counts that carry the walker onto the target pillar from where it stands.
  int Fewest() const {
    // The centre of the pillar's first cell, less the walker's position, less one gives the empty
    // cells between. With the target at 6, a size of 3 and the walker at 0, the first cell is at 5
    // and cells 1 to 4 are empty, so four cubes are needed. Rounding absorbs small float errors in
    // the positions.
    return static_cast<int>(std::lround(character->TargetX() - (character->NextGroundSize() - 1) / 2.0f - X())) - 1;
  }
  // Each further cell of the pillar allows one more cube: a size of 3 and a fewest of 4 give 6,
  // which puts the walker on the last cell.
  int Most() const { return Fewest() + character->NextGroundSize() - 1; }
  int Pieces(std::string_view name) const {
    int count = 0;
    for (const GameObject* piece : character->GroundParent().Children()) count += piece->Name() == name;
    return count;
  }
  /// Holds for as long as `cubes` cubes take and lets the walk end: true when it ended on the pillar.
  bool Stack(int cubes) {
    const int before = Score();
    // Counted rather than tested for emptiness, since a continued run already has an entry from
    // its first end.
    const size_t ends = scores.size();
    Down(kThumb);
    // The press stacks the first cube and each full wait another, so the release falls halfway
    // between two cubes. For 3 cubes, which come at 0, 1 and 2 waits, the finger lifts at 2.5.
    StepSeconds((cubes - 0.5) * character->StackSpeed());
    Up();
    EXPECT_EQ(character->StackedCubes(), cubes);
    // The walk starts when the pending wait ends.
    StepUntil([&] { return character->IsMoving(); }, 1);
    StepUntil([&] { return !character->IsMoving() || scores.size() > ends; }, 5);
    return Score() > before;
  }

  Stack_MoveCharacterController* character = nullptr;
};

TEST_F(StackMoveTest, ATapStacksOneCubeAndAHoldOneAWaitUntilTheStackIsFullWhenItWalksAtOnce) {
  // Despite its name this is a time in seconds between two cubes: a smaller value stacks faster.
  const float wait = character->StackSpeed();
  Down(kThumb);
  Step();
  EXPECT_EQ(character->StackedCubes(), 1) << "the press itself stacks one";
  EXPECT_NEAR(character->Object().LocalPosition().y, character->RestY() + 1, 1e-4f);
  StepSeconds(wait * 2.5);
  EXPECT_EQ(character->StackedCubes(), 3);
  EXPECT_FALSE(character->IsMoving());
  // Together with the 2.5 waits before, this makes 8.5, while the eighth cube is due after 7.
  StepSeconds(wait * 6);
  EXPECT_EQ(character->StackedCubes(), 8) << "one under the largest stack amount, 9";
  EXPECT_TRUE(character->IsMoving()) << "a full stack walks with the finger still down";
  Up();
}

TEST_F(StackMoveTest, APressBetweenTheReleaseAndTheWalkAddsNoCubeAndStartsNoSecondLoop) {
  const float wait = character->StackSpeed();
  Down(kThumb);
  // The second cube comes at one wait and the third would come at two, so half a wait is still
  // pending at the release.
  StepSeconds(wait * 1.5);
  Up();
  Step();
  ASSERT_EQ(character->StackedCubes(), 2);
  ASSERT_FALSE(character->IsMoving()) << "the last wait is still pending";
  Down(kThumb);
  StepSeconds(wait * 0.25);
  EXPECT_EQ(character->StackedCubes(), 2);
  EXPECT_TRUE(StepUntil([&] { return character->IsMoving(); }, wait)) << "the walk begins as it would have";
  Up();
  StepUntil([&] { return !character->IsMoving() || !scores.empty(); }, 5);
  EXPECT_EQ(Pieces("StackCube"), 2) << "the two cubes walked, and no others came";
}

TEST_F(StackMoveTest, TheFewestAndTheMostCubesThatReachThePillarScoreAndOneMoreOrOneLessFalls) {
  ASSERT_GE(Fewest(), 3) << "at least three empty cells lie between pillars";
  // Read before the walk, because Fewest() measures the following gap once the pillar is reached.
  const int fewest = Fewest();
  ASSERT_TRUE(Stack(fewest));
  EXPECT_EQ(Pieces("StackCube"), fewest) << "each cube was left behind as a bridge tile";

  const int most = Most();
  // The cubes beyond the fewest end up over the pillar. The first walk used the fewest and hid
  // none, so the count below comes from the second walk alone.
  const int hidden = most - Fewest();
  ASSERT_TRUE(Stack(most));
  EXPECT_EQ(Score(), 2);
  int hiddenCubes = 0;
  for (const GameObject* piece : character->GroundParent().Children()) {
    hiddenCubes += piece->Name() == "StackCube" && !piece->IsActive();
  }
  EXPECT_EQ(hiddenCubes, hidden) << "the cubes that arrived over the pillar, and only those";

  EXPECT_FALSE(Stack(Most() + 1));
  ASSERT_TRUE(StepUntil([&] { return !scores.empty(); }, 2));
  EXPECT_EQ(scores, std::vector<float>{2});
  ContinueAfterAnAd(0.5);
  EXPECT_FALSE(Stack(Fewest() - 1));
  ASSERT_TRUE(StepUntil([&] { return scores.size() == 2; }, 2));
  EXPECT_EQ(scores.back(), 2) << "the score is kept";
}

TEST_F(StackMoveTest, EachPillarReachedShortensTheWaitByATenthDownToAFloorAndEachContinueLengthensItByAQuarter) {
  float wait = character->StackSpeed();
  for (int block = 0; block < 12; ++block) {
    ASSERT_TRUE(Stack(Fewest()));
    // Repeats the expected rule step by step: a wait of 0.5 becomes 0.45, then 0.405, and stays at
    // the floor once a tenth less would go below it.
    wait = std::max(wait * 0.9f, Stack_MoveCharacterController::Settings{}.fastestStackSpeed);
    EXPECT_NEAR(character->StackSpeed(), wait, 1e-4f);
  }
  EXPECT_NEAR(wait, Stack_MoveCharacterController::Settings{}.fastestStackSpeed, 1e-4f) << "the floor is reached";
  EXPECT_FALSE(Stack(Fewest() - 1));
  ContinueAfterAnAd(0.5);
  // The quarter is added to the floor value itself, so a continue can lift the wait above the
  // floor again.
  EXPECT_NEAR(character->StackSpeed(), wait * 1.25f, 1e-4f);
}

TEST_F(StackMoveTest, AfterAContinueTheWalkerStandsOnTheEndCellOfANewPillarAndTheNextLiesOnTheWalkingGrid) {
  EXPECT_FALSE(Stack(Fewest() - 1));
  ASSERT_TRUE(StepUntil([&] { return !scores.empty(); }, 2));
  ContinueAfterAnAd(0.5);
  EXPECT_NEAR(character->Object().LocalPosition().y, character->RestY(), 1e-4f);
  const float firstCell = character->TargetX() - (character->NextGroundSize() - 1) / 2.0f;
  EXPECT_NEAR(firstCell - X(), std::round(firstCell - X()), 1e-4f) << "whole cells from the walker";
  // The difference less one is the number of empty cells, the same number that Fewest() returns.
  EXPECT_NEAR(firstCell - X() - 1, character->NextGroundDistance() + 1, 1e-4f) << "g + 1 empty cells between";
  ASSERT_TRUE(Stack(Fewest())) << "the fewest cubes reach it";
  EXPECT_EQ(Score(), 1);
}

TEST_F(StackMoveTest, TheHintMarksEachEmptyCellUpToThePillarForEveryBlockFromThenOn) {
  ASSERT_TRUE(Stack(Fewest()));
  // Kept for the last check, where the tiles of this gap are still there and Fewest() already
  // counts the next one.
  const int cells = Fewest();
  ASSERT_TRUE(StepUntil([&] { return IsPressable("JokerButton"); }));
  Press("JokerButton");
  Step();
  EXPECT_EQ(Pieces("HintTile"), cells);
  ASSERT_TRUE(Stack(Most()));
  EXPECT_EQ(Pieces("HintTile"), cells + Fewest()) << "the next block brings its own";
}

TEST_F(StackMoveTest, PillarsAndTilesFarBehindTheWalkerGoSoThatALongRunKeepsFewOfThem) {
  for (int block = 0; block < 14; ++block) ASSERT_TRUE(Stack(Fewest()));
  for (const GameObject* piece : character->GroundParent().Children()) {
    // Pieces may trail somewhat past the edge of the view before they are removed, so the bound is
    // twice that distance.
    EXPECT_GT(piece->LocalPosition().x, X() - 2 * Stack_MoveCharacterController::kBehindTheView) << piece->Name();
  }
  EXPECT_LE(Pieces("Ground"), 4);
}

}  // namespace
}  // namespace zv::stack_move
