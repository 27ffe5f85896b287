/*
 * Cuts a cake with swipes and checks the pieces, their labelled shares and the score. Swipes are
 * given relative to the cake through At(), so they follow its place and tilt on the screen. Each
 * piece is a Sliceable, and the run ends once there are four or more. Only swipes that go right
 * through a piece divide it.
 */
#include "engine/slicing/Sliceable.h"
#include "engine/text/WorldText.h"
#include "game/minigames/slice/Cake.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv {
namespace {

class SliceTest : public MiniGameTest {
 protected:
  SliceTest() { Open(MiniGameTypes::Slice); }

  /// A screen point, measured from the cake's middle across its axis and up it.
  Vec2 At(float across, float up) const {
    // The second direction is the axis turned by a right angle: for an axis of (0, 1) it is (1,
    // 0), so At(60, 500) lies 60 to the right and 500 up.
    const Vec2 axis = slice::CakeAxis();
    return ScreenPosition(Get("Cake")) + across * Vec2(axis.y, -axis.x) + up * axis;
  }

  void Swipe(Vec2 from, Vec2 to) {
    Drag({from, to});
    StepSeconds(0.5);
  }

  static std::vector<float> LabelledShares() {
    std::vector<float> shares;
    for (Sliceable* piece : Sliceable::All()) {
      // Pieces without a label are left out. stof reads the number at the start of the text and
      // ignores what follows, such as a percent sign.
      if (auto* label = piece->Object().GetInChildren<WorldText>()) shares.push_back(std::stof(label->GetText()));
    }
    return shares;
  }
};

TEST_F(SliceTest, FourPiecesScoreByHowFarEachIsFromAQuarter) {
  Swipe(At(0, 500), At(0, 0));
  EXPECT_EQ(Sliceable::All().size(), 1u) << "a swipe that stops in the cake cuts nothing";
  Swipe(At(60, 500), At(60, -500));
  // Ends at the middle, inside the piece left of the cut at 60, so there are still two.
  Swipe(At(-500, 0), At(0, 0));
  EXPECT_EQ(LabelledShares().size(), 2u);
  Swipe(At(-500, 0), At(500, 0));
  float total = 0;
  float expected = 100;
  for (const float share : LabelledShares()) {
    total += share;
    // Each piece costs its distance from 25: shares of 30, 30, 20 and 20 would leave 80.
    expected -= std::abs(25 - share);
  }
  // Comes after the fourth piece has ended the run, so it must not cut.
  Swipe(At(-500, 150), At(500, 150));
  StepSeconds(2);

  EXPECT_EQ(Sliceable::All().size(), 4u);
  EXPECT_NEAR(total, 100, 0.2f);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_NEAR(scores[0], expected, 0.2f);
}

TEST_F(SliceTest, MoreThanFourPiecesScoreTwenty) {
  Swipe(At(-100, 500), At(-100, -500));
  Swipe(At(100, 500), At(100, -500));
  // Crosses all three strips at once, so the count goes from 3 to 6 without stopping at 4.
  Swipe(At(-500, 50), At(500, 50));
  StepSeconds(2);
  EXPECT_EQ(Sliceable::All().size(), 6u);
  EXPECT_EQ(scores, std::vector<float>{20});
}

TEST_F(SliceTest, UnevenPiecesScoreNoLessThanNothing) {
  Swipe(At(-500, -150), At(500, -150));
  Swipe(At(330, 500), At(330, -500));
  Swipe(At(-330, 500), At(-330, -500));
  const std::vector<float> shares = LabelledShares();
  ASSERT_EQ(shares.size(), 4u);
  // A share over 80 is more than 55 off, and the other three, under 20 together, are more than 55
  // off as well. The sum passes 110, and 100 less that would be negative.
  EXPECT_GT(*std::max_element(shares.begin(), shares.end()), 80) << "the deviations add up to more than 100";

  EXPECT_EQ(scores, std::vector<float>{0});
  EXPECT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); }));
  EXPECT_EQ(TextOf("YourScore"), "0.0%") << "and not a dash";
}

TEST_F(SliceTest, TheJokerStartsAgainFromHalvesWhileTheCakeIsCut) {
  Swipe(At(100, 500), At(100, -500));
  Swipe(At(100, 0), At(500, 0));
  ASSERT_EQ(Sliceable::All().size(), 3u) << "the second swipe starts between the halves";
  Press("JokerButton");
  StepSeconds(2);
  EXPECT_EQ(LabelledShares(), (std::vector<float>{50, 50}));
  EXPECT_TRUE(scores.empty());

  // One swipe through both halves makes four pieces.
  Swipe(At(-500, 112), At(500, 112));
  ASSERT_EQ(scores.size(), 1u) << "the fourth piece ends the run at once";
  EXPECT_GT(scores[0], 97);
  EXPECT_FALSE(IsPressable("JokerButton"));
  StepSeconds(2);
  EXPECT_EQ(Sliceable::All().size(), 4u);
  EXPECT_EQ(scores.size(), 1u);
  for (Sliceable* piece : Sliceable::All()) {
    EXPECT_EQ(piece->Object().GetInChildren<WorldText>()->Object().WorldOpacity(), 0) << "it would show through";
  }
}

TEST_F(SliceTest, ASecondFingerNeitherCutsNorEndsTheSwipe) {
  Down(At(0, 500));
  Step();
  Down(At(-500, 0), 1);
  Step();
  Move(At(500, 0), 1);
  // The first finger has crossed the whole cake, yet the cut waits until it is lifted; lifting the
  // second one must not set it off.
  Move(At(0, -500));
  Step();
  Up(1);
  Step();
  EXPECT_TRUE(Find("SwipeLine"));
  EXPECT_EQ(Sliceable::All().size(), 1u);
  Up();
  Step();
  EXPECT_EQ(Sliceable::All().size(), 2u);
}

}  // namespace
}  // namespace zv
