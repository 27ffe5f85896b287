/*
 * Checks how a drawn circle is judged: which strokes are refused and with which alert, when the
 * circle ends, what accuracy it gets, and how the chalk looks and sounds meanwhile. Four tests
 * send touches to the running game after BootToCircle, and the last feeds radii straight to the
 * meter. Angles are in degrees, and an arc moves on by five at a time.
 */
#include "tests/game/drawing/CircleTest.h"

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "game/drawing/circle/RadiusAndPercentageSetter.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"

namespace zv {
namespace {

TEST_F(CircleTest, AStrokeIsJudgedByItsSenseItsDistanceAndItsEnd) {
  struct Case {
    const char* what;
    Stroke stroke;
    const char* outcome;
  };
  BootToCircle();
  const Stroke half = Arc(10, 190);
  // The cases share one game, so the stroke that ends the circle must come last. The pairs stand
  // close to the limits: 185 back to 160 is six moves and refused, back to 165 is five and
  // forgiven; lifting 40 degrees short of the start is refused, 15 short is accepted.
  const Case cases[] = {
      {"a tap", {At(10)}, "Draw a full circle!"},
      {"lifted far from the start", Arc(10, 330), "Draw a full circle!"},
      {"six moves back", Join(half, Arc(185, 160)), "Wrong way!"},
      {"five moves back", Join(Join(half, Arc(185, 165)), Arc(170, 200)), "Draw a full circle!"},
      {"turned back after three quarters", Join(Arc(10, 300), Arc(295, 270)), "Wrong way!"},
      {"begun on the dot", Arc(0, 380, 60), "Too close to the dot!"},
      {"cut across the dot", Join(half, {At(195, 60)}), "Too close to the dot!"},
      {"lifted near the start", Arc(10, 355), "100.0%"},
  };
  for (const auto& [what, stroke, outcome] : cases) {
    Drag(stroke);
    StepSeconds(0.5);
    EXPECT_TRUE(Shows(outcome)) << what;
    EXPECT_EQ(HasEnded(), outcome == std::string("100.0%")) << what;
  }
}

TEST_F(CircleTest, PassingTheStartEndsTheCircleAtAnyDistanceWithTheMeanAccuracy) {
  BootToCircle();
  // 36 moves on the first radius, then 36 that stray by a half.
  const Stroke stroke = Join(Arc(2, -178, 300), Arc(-183.5f, -400, 450));
  // No Up follows, so the circle can end only by passing the start, which comes round at -358. The
  // stroke runs on to -400 to be sure of crossing it.
  Down(stroke.front());
  Step();
  for (size_t i = 1; i < stroke.size() && !HasEnded(); ++i) Move(stroke[i]), Step();
  // A radius of 450 strays from 300 by a half, so those moves count 0.5 each: (36 + 18) / 72 gives
  // 75 %.
  EXPECT_NEAR(GameDataManager::GameData().GetHighScore(MiniGameTypes::DrawCircle), (36 + 36 * 0.5f) / 72 * 100, 0.4f);
}

TEST_F(CircleTest, TheChalkHissesWhileItMovesTurnsRedAsItStraysAndIsWipedForTheNextStroke) {
  BootToCircle();
  Down(At(0));
  Step();
  for (const Vec2 point : Join(Arc(5, 90), Arc(95, 180, 440))) Move(point), Step();
  EXPECT_TRUE(SoundManager::IsPlaying(SoundTypes::Draw_ChalkSound));
  // The finger was at 440, so this move is one unit long, too short to keep the chalk sounding.
  Move(At(180, 441));
  Step();
  EXPECT_FALSE(SoundManager::IsPlaying(SoundTypes::Draw_ChalkSound));

  const Bitmap picture = Graphics::Screenshot();
  const auto colorAt = [&](Vec2 point) { return picture.At(Screen::ToPixels(point).x, Screen::ToPixels(point).y); };
  EXPECT_GT(colorAt(At(42)).g, 2 * colorAt(At(42)).r);
  EXPECT_GT(colorAt(At(142, 440)).r, 4 * colorAt(At(142, 440)).g);

  // The next stroke starts on a clean board.
  Up();
  Down(At(200));
  Step();
  const Bitmap next = Graphics::Screenshot();
  // The same point was green in the first picture.
  const Vec2 old = Screen::ToPixels(At(42));
  EXPECT_LT(next.At(old.x, old.y).g, 0.2f);
}

// The move that passes the start ends the circle before it is found too close to the dot.
TEST_F(CircleTest, AMoveThatPassesTheStartOntoTheDotEndsTheCircleAndWarns) {
  BootToCircle();
  Drag(Join(Arc(10, 375), {At(380, 60)}));
  StepSeconds(0.5);
  EXPECT_TRUE(Shows("Too close to the dot!"));
  EXPECT_TRUE(HasEnded());
  EXPECT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); }));
}

TEST(CircleMeterTest, AnExactHalfGoesToTheEvenDigit) {
  // 451 strays from 400 by 12.75 %, leaving 87.25, which goes down to 87.2; 449 leaves 87.75,
  // which goes up to 87.8. Rounding halves up would give 87.3 for the first.
  for (const auto& [radius, shown] : {std::pair(451.0f, 87.2f), std::pair(449.0f, 87.8f)}) {
    draw_circle::RadiusAndPercentageSetter meter;
    meter.SetInitialValues(400);
    meter.BrushMoves(radius);
    EXPECT_FLOAT_EQ(meter.RoundedPercentage(), shown);
  }
}

}  // namespace
}  // namespace zv
