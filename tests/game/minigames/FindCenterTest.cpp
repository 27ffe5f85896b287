/*
 * Taps beside the true centres of three moving figures and reads the percentages on the marks that
 * appear. A tap within the hit distance pins a figure and stops it, with accuracy falling in a
 * line from 100% at the centre to 0 at that distance; a tap further off shows a warning. Once all
 * three are pinned, the average is reported after a short pause. Pinned figures are out of play,
 * so the order of the taps decides which figure the next one takes.
 */
#include "game/minigames/find_center/FindCenter_Controller.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::find_center {
namespace {

constexpr float kHit = FindCenter_Controller::kHitDistance;

class FindCenterTest : public MiniGameTest {
 protected:
  FindCenterTest() {
    Open(MiniGameTypes::FindCenter);
    rules = game->Object().GetInChildren<FindCenter_Controller>();
    figures = game->Object().GetAllInChildren<FindCenter_Shape>();
  }

  /// A tap on the board, `off` from where the figure's centre is.
  void TapBeside(const FindCenter_Shape& figure, Vec2 off) { rules->Tap(figure.Center() + off); }

  /// The labels of the marks shown, in the order of the figures.
  std::vector<GameObject*> Labels() const {
    std::vector<GameObject*> labels;
    for (const FindCenter_Center* mark : game->Object().GetAllInChildren<FindCenter_Center>()) {
      // Marks of figures not yet pinned exist too but are inactive, and are left out.
      if (mark->Object().IsActiveInScene()) labels.push_back(mark->Object().Find("Distance"));
    }
    return labels;
  }
  /// The percentages that they show.
  std::vector<std::string> Marks() const {
    std::vector<std::string> marks;
    for (const GameObject* label : Labels()) marks.push_back(label->GetInChildren<Text>()->GetText());
    return marks;
  }

  FindCenter_Controller* rules = nullptr;
  std::vector<FindCenter_Shape*> figures;
};

TEST_F(FindCenterTest, ATapAsFarAsTheHitDistanceMissesAndOneJustInsideScoresAlmostNothing) {
  ASSERT_EQ(figures.size(), 3u);
  TapBeside(*figures[0], {kHit, 0});
  StepSeconds(0.2);
  EXPECT_TRUE(Shows("Too far!"));
  EXPECT_TRUE(figures[0]->IsMoving());
  // At 0.995 of the hit distance the accuracy is 1 - 0.995, shown as 00.50%.
  TapBeside(*figures[0], {0, kHit * 0.995f});
  EXPECT_FALSE(figures[0]->IsMoving()) << "a hit stops the figure";
  EXPECT_EQ(Marks(), std::vector<std::string>{"00.50%"});

  TapBeside(*figures[2], {0, 0});
  TapBeside(*figures[1], {kHit / 2, 0});
  EXPECT_TRUE(scores.empty()) << "the last mark stays in view a moment";
  StepSeconds(0.6);
  ASSERT_EQ(scores.size(), 1u);
  // The three accuracies are 0.5, 100 and 50, an average of about 50.17.
  EXPECT_NEAR(scores[0], (0.5f + 100 + 50) / 3, 0.01f);
}

TEST_F(FindCenterTest, QuickMissesKeepTheWarningUntilAMomentAfterTheLast) {
  TapBeside(*figures[0], {0, kHit * 2});
  StepSeconds(0.5);
  TapBeside(*figures[0], {0, kHit * 2});
  // One second after the first miss but half a second after the second, the warning must still
  // stand, so the later miss has to restart its time.
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("Too far!"));
  StepSeconds(0.5);
  EXPECT_FALSE(Shows("Too far!"));
  EXPECT_TRUE(Marks().empty());
}

TEST_F(FindCenterTest, TheJokerPinsTheFirstFigureLeftInFull) {
  TapBeside(*figures[0], {0, 0});
  // Figure 0 is already pinned, so the joker takes figure 1 and gives it the full 100%.
  Press("JokerButton");
  EXPECT_FALSE(figures[1]->IsMoving());
  EXPECT_TRUE(figures[2]->IsMoving());
  EXPECT_EQ(Marks(), (std::vector<std::string>{"100.00%", "100.00%"}));
}

TEST_F(FindCenterTest, FiguresOnTopOfEachOtherArePinnedInTurnAndTheirMarksDoNotCover) {
  for (FindCenter_Shape* figure : figures) {
    // The figures are stopped first, or they would drift apart and no longer share one centre.
    figure->Stop();
    figure->Object().SetLocalPosition({0, 0, 0});
  }
  rules->Tap({0, -kHit / 2});
  EXPECT_EQ(Marks(), std::vector<std::string>{"50.00%"}) << "the first of the figures at the same distance";
  // The first figure is pinned and no longer counts, so this tap at a quarter of the hit distance
  // goes to the second and gives 75%.
  rules->Tap({0, -kHit / 4});
  rules->Tap({0, 0});
  // Leaves the labels time to move apart before their bounds are compared.
  StepSeconds(0.4);
  EXPECT_EQ(Marks(), (std::vector<std::string>{"50.00%", "75.00%", "100.00%"}));
  const std::vector<GameObject*> labels = Labels();
  for (size_t i = 0; i < labels.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const Bounds2D a = labels[i]->Get<Rect>()->ScreenBounds();
      const Bounds2D b = labels[j]->Get<Rect>()->ScreenBounds();
      // Two labels are clear of each other if one ends before the other begins on either axis;
      // touching edges are allowed.
      EXPECT_TRUE(a.min.x >= b.max.x || b.min.x >= a.max.x || a.min.y >= b.max.y || b.min.y >= a.max.y) << i << j;
    }
  }
}

}  // namespace
}  // namespace zv::find_center
