/*
 * Drops swinging groups of cubes at chosen columns and checks which cubes hold, how the next group
 * shrinks or grows and how the stack scrolls. Each drop waits for the swing to reach its column,
 * taps, and waits until another group swings or the game has finished. The columns of the swing
 * and those of the grid differ: a group of three or four fills the grid from the swing column on,
 * while a single cube lies one column further right. The score reported at the end is the height
 * of the stack.
 */
#include "game/minigames/stacker_arcade/Arcade.h"
#include "game/minigames/stacker_arcade/StackerArcade_StackBehaviour.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::stacker_arcade {
namespace {

using Stack = StackerArcade_StackBehaviour;

constexpr Vec2 kThumb{540, 800};
constexpr int kLastColumn = Arcade::kColumns - 1;

class StackerArcadeTest : public MiniGameTest {
 protected:
  StackerArcadeTest() {
    Open(MiniGameTypes::StackerArcade);
    stack = game->Object().GetInChildren<Stack>();
  }

  void TapTheScreen() {
    Down(kThumb);
    // A step after the press and another after the release let the game see the two in separate
    // frames.
    Step();
    Up();
    Step();
  }

  // False while a group drops and also after the end of a run, when there is no current group.
  bool IsSwinging() const { return stack->CurrentGroup() && !stack->IsMoving(); }

  /// Waits for the swing to reach the column and drops the group there, then waits for the landing.
  void DropAt(int order) {
    ASSERT_TRUE(StepUntil([&] { return IsSwinging() && stack->Order() == order; }));
    TapTheScreen();
    // Without the second condition a drop that loses the run would wait in vain for another group.
    ASSERT_TRUE(StepUntil([&] { return IsSwinging() || game->HasFinished(); }));
  }

  std::vector<int> Row(int row) const {
    std::vector<int> cells;
    // The grid is two cells wider than the range of the swing, so that a group of three still fits
    // at the last swing column.
    for (int column = 0; column < stack->Columns() + 2; ++column) cells.push_back(stack->Filled(column, row));
    return cells;
  }

  int CubesSwinging() const { return stack->CurrentGroup()->CubeAmount(); }

  Ref<Stack> stack;
};

TEST_F(StackerArcadeTest, TheFirstRowStaysAnywhereAndALaterOneKeepsOnlyTheCubesOverOthers) {
  DropAt(0);
  EXPECT_EQ(Row(0), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0})) << "three cubes reach beyond the left end";
  EXPECT_EQ(stack->Height(), 1);
  EXPECT_EQ(CubesSwinging(), 3);

  // Counted with the first row resting and a group of three swinging.
  const int cubes = static_cast<int>(game->Object().GetAllInChildren<Body3D>().size());
  // The three cubes cover grid columns 2 to 4, and the row below is filled only up to column 2.
  DropAt(2);
  EXPECT_EQ(Row(1), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0})) << "only the cube over the end holds";
  EXPECT_EQ(stack->Height(), 2);
  EXPECT_EQ(CubesSwinging(), 1);
  EXPECT_EQ(scores.size(), 0u);
  // Gives the two falling cubes the time to drop away and be removed before the bodies are counted
  // again.
  StepSeconds(3.5);
  EXPECT_EQ(static_cast<int>(game->Object().GetAllInChildren<Body3D>().size()), cubes + 1 - 2)
      << "the two that fell are gone, and a group of one swings";

  // A group of one at swing column 1 lies over grid column 2.
  DropAt(1);
  EXPECT_EQ(Row(2), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0, 0}));
  // Swing column 4 puts the single cube over grid column 5, where nothing lies below.
  DropAt(4);
  EXPECT_EQ(scores, std::vector<float>{3}) << "the last cube fell, and the run ended";
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(StackerArcadeTest, TheSwingStandsStillDuringADropAndTapsThenDoNothing) {
  ASSERT_TRUE(StepUntil([&] { return IsSwinging(); }));
  // Held here because the stack has no current group while the drop is on its way.
  const auto group = stack->CurrentGroup();
  TapTheScreen();
  const int order = stack->Order();
  TapTheScreen();
  TapTheScreen();
  EXPECT_EQ(stack->Order(), order);
  EXPECT_EQ(stack->GetLayout().xPositions[order], group->Object().LocalPosition().x);
  ASSERT_TRUE(StepUntil([&] { return IsSwinging(); }));
  EXPECT_EQ(stack->Height(), 1) << "one drop";
}

TEST_F(StackerArcadeTest, FromTheSeventhRowEachLandingScrollsTheStackDownARowAndAddsOne) {
  const float pitch = stack->GetLayout().distance;
  for (int row = 1; row <= 9; ++row) {
    // The same column each time keeps whole rows over each other, so that no cube is lost and the
    // run goes on.
    DropAt(3);
    StepSeconds(0.3);
    // With scrolling from row 7, the seventh landing moves the stack down by one pitch and the
    // ninth leaves it three pitches down.
    const float expected = row < Stack::kScrollFrom ? 0 : pitch * (Stack::kScrollFrom - 1 - row);
    EXPECT_NEAR(stack->Object().LocalPosition().y, expected, 1e-4f) << row << " rows";
    EXPECT_EQ(stack->Rows(), Arcade::kRows + std::max(row - Stack::kScrollFrom + 1, 0));
  }
  const auto& y = stack->GetLayout().yPositions;
  EXPECT_NEAR(y.back() - y[y.size() - 2], pitch, 1e-4f);
  EXPECT_EQ(stack->Height(), 9);
  EXPECT_TRUE(scores.empty());
}

TEST_F(StackerArcadeTest, AContinueAfterAWholeMissGoesOnWithGroupsOfOne) {
  DropAt(0);
  // The first row fills columns 0 to 2 and this group covers 6 to 8, so not one cube finds
  // support.
  DropAt(kLastColumn);
  ASSERT_EQ(scores, std::vector<float>{1});
  EXPECT_EQ(stack->MaxSize(), 0);
  TapTheScreen();
  EXPECT_FALSE(stack->CurrentGroup()) << "nothing swings after the end";

  ContinueAfterAnAd(0.5);
  ASSERT_TRUE(IsSwinging());
  EXPECT_EQ(CubesSwinging(), 1);
  // The single cube lies over grid column 1, which the first row filled.
  DropAt(0);
  EXPECT_EQ(stack->Height(), 2);
  EXPECT_EQ(CubesSwinging(), 1);
  DropAt(kLastColumn);
  EXPECT_EQ(scores, (std::vector<float>{1, 2}));
}

TEST_F(StackerArcadeTest, HelpInPlayWidensTheSwingingGroupOrTheOneAfterADrop) {
  ASSERT_TRUE(StepUntil([&] { return IsSwinging(); }));
  Press("JokerButton");
  Step();
  EXPECT_EQ(CubesSwinging(), 4);
  StepSeconds(0.5);
  EXPECT_EQ(game->Object().GetAllInChildren<StackerArcade_CubeGroup>().size(), 1u) << "the old group is gone";

  // Four at the last swing column: the fourth lies beyond the grid and neither counts nor falls.
  DropAt(kLastColumn);
  EXPECT_EQ(Row(0), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
  DropAt(kLastColumn);
  // The cube beyond the grid is not counted as lost, so the group keeps its size of four in the
  // next check.
  EXPECT_EQ(Row(1), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(CubesSwinging(), 4);
}

TEST_F(StackerArcadeTest, HelpDuringADropMakesNoGroupButTheNextOneLarger) {
  ASSERT_TRUE(StepUntil([&] { return IsSwinging(); }));
  TapTheScreen();
  Press("JokerButton");
  Step();
  EXPECT_FALSE(stack->CurrentGroup());
  ASSERT_TRUE(StepUntil([&] { return IsSwinging(); }));
  EXPECT_EQ(CubesSwinging(), 4);
  EXPECT_EQ(game->Object().GetAllInChildren<StackerArcade_CubeGroup>().size(), 2u) << "the landed one and the next";
}

}  // namespace
}  // namespace zv::stacker_arcade
