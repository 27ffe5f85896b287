/*
 * Plays the three dot-figure games with strokes made by the autoplay tracer and checks which
 * strokes end a run, what they score and which warnings the others bring. The fixture opens the
 * game named by the test parameter and reads its dots off the screen. Trace turns those dots into
 * a stroke, and Draw drags it and reports a score only if the run finished.
 */
#include <map>
#include <numeric>

#include "engine/scene/Scene.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/framework/minigame/GameSwap.h"
#include "tests/game/GameTest.h"
#include "tools/autoplay/Tracing.h"

namespace zv {
namespace {

using autoplay::Tracing;

class DrawDotShapeTest : public GameTest, public testing::WithParamInterface<MiniGameTypes> {
 protected:
  DrawDotShapeTest() {
    BootToMenu();
    autoplay::OpenGame(*this, GetParam());
    dots = autoplay::FigureOnScreen(*this);
  }

  // Searched for anew on each call, so after a swap it gives the new run's game.
  static GameAdapter& Game() { return *Scene::Root().GetInChildren<GameAdapter>(); }

  /// The stroke's score, if it ends the run; a new run is then started.
  std::optional<float> Draw(const std::vector<Vec2>& stroke) {
    std::optional<float> score;
    // The Ref turns empty once this game is destroyed, which is how the wait after the swap knows
    // that the old run has gone.
    const Ref<GameAdapter> game = Game();
    // The listener writes to a local variable, so it has to be removed before this function
    // returns.
    const ListenerId listener = game->Finished.Add([&score](float result) { score = result; });
    Drag(stroke);
    game->Finished.Remove(listener);
    if (score) {
      SwapToListedGame(Game(), GetParam(), {.isRestarted = true});
      EXPECT_TRUE(StepUntil([&] { return !game; }));
    }
    StepSeconds(0.7);
    return score;
  }

  std::vector<Vec2> Trace(const Tracing& tracing) { return autoplay::TraceFigure(dots, tracing, dice); }

  std::vector<Vec2> dots;
  // A fixed seed repeats the same unsteady strokes in each run, which keeps the completion
  // percentages below stable.
  RandomStream dice{5};
};

// The first judged move decides a stroke's edge and sense. Out of a sharp corner, a hand that swings this much may head
// along the edge that it came by, the wrong way: the sharper the corner, the more often. Along an edge it cannot.
TEST_P(DrawDotShapeTest, AnUnsteadyHandCompletesFromAnywhereAndScoresBelowACleanStroke) {
  struct Tally {
    int strokes = 0;
    int completed = 0;
  };
  Tally fromCorners;
  Tally fromEdges;
  // Whole numbers start at a dot and halves in the middle of an edge. Steps of 0.5 are exact in a
  // float, so comparing with the floor is reliable. Four dots give eight starts, four for each
  // tally.
  for (float start = 0; start < dots.size(); start += 0.5f) {
    Tally& tally = start == std::floor(start) ? fromCorners : fromEdges;
    for (const bool isReversed : {false, true}) {
      for (const float speed : {5, 12, 25, 40, 60}) {
        SCOPED_TRACE(testing::Message() << "from " << start << ", reversed " << isReversed << ", speed " << speed);
        const std::optional<float> clean = Draw(Trace({.start = start, .isReversed = isReversed, .speed = speed}));
        // An empty optional compares as less than any number, so a clean stroke that did not
        // finish fails here too, before it is dereferenced below.
        ASSERT_GT(clean, 95);
        for (int i = 0; i < 2; ++i, ++tally.strokes) {
          const std::optional<float> score = Draw(Trace({start, isReversed, 25, 40, speed}));
          // The loop header still counts this stroke, so a stroke that does not finish lowers the
          // completion rate.
          if (!score) continue;
          ++tally.completed;
          EXPECT_LT(*score, *clean);
        }
      }
    }
  }
  // A figure missing from this map would get 0 from operator[] and its corner check would always
  // pass, so a new figure needs an entry here.
  const int cornerPercent = std::map<MiniGameTypes, int>{
      {MiniGameTypes::DrawSquare, 95}, {MiniGameTypes::DrawTriangle, 90}, {MiniGameTypes::DrawStar, 65}}[GetParam()];
  EXPECT_GE(fromEdges.completed * 100, fromEdges.strokes * 95) << fromEdges.completed << " of " << fromEdges.strokes;
  EXPECT_GE(fromCorners.completed * 100, fromCorners.strokes * cornerPercent)
      << fromCorners.completed << " of " << fromCorners.strokes;
}

TEST_P(DrawDotShapeTest, AScribbleAReversalAFalseStartAndAnEarlyLiftAreWarnedOfAndCostNothing) {
  const std::vector<Vec2> whole = Trace({});
  const std::vector<Vec2> half(whole.begin(), whole.begin() + whole.size() / 2);
  std::vector<Vec2> reversal = half;
  reversal.insert(reversal.end(), half.rbegin(), half.rend());
  std::vector<Vec2> scribble;
  // Eighteen points make a turn, so 80 points loop a little over four times while the centre
  // drifts from x 400 to 637.
  for (int i = 0; i < 80; ++i) scribble.push_back(Vec2(400 + 3 * i, 900) + 130.0f * UnitVector(20.0f * i));
  // Its first judged move leaves the figure outwards from the first dot; the rest is a clean stroke.
  const Vec2 centre = std::accumulate(dots.begin(), dots.end(), Vec2(0)) / static_cast<float>(dots.size());
  std::vector<Vec2> falseStart{dots[0], dots[0] + 40.0f * Normalized(dots[0] - centre)};
  falseStart.insert(falseStart.end(), whole.begin(), whole.end());

  for (const auto& [stroke, warning] : {std::pair{scribble, "Wrong way!"},
                                        {half, "Complete the shape!"},
                                        {reversal, "Wrong way!"},
                                        {falseStart, "Wrong way!"}}) {
    // Without a score Draw starts no new run, so all four bad strokes and the whole one after them
    // are drawn in the same run.
    EXPECT_FALSE(Draw(stroke));
    EXPECT_TRUE(Shows(warning)) << warning;
  }
  EXPECT_TRUE(Draw(whole));
}

TEST_P(DrawDotShapeTest, LiftingAfterTheLastDotCompletesAndTheJokerLeavesAGuide) {
  EXPECT_FALSE(Find("Guide"));
  Press("JokerButton");
  Tap(dots[0]);
  EXPECT_TRUE(Find("Guide"));
  EXPECT_FALSE(Find("ReferenceImage"));

  std::vector<Vec2> stroke = Trace({.start = 0.5f});
  // The stroke starts half-way along an edge, so the points cut from its end leave the gap on that
  // edge, beyond the last dot.
  stroke.resize(stroke.size() - 12);
  EXPECT_TRUE(Draw(stroke));
}

INSTANTIATE_TEST_SUITE_P(Figures, DrawDotShapeTest,
                         testing::Values(MiniGameTypes::DrawSquare, MiniGameTypes::DrawStar,
                                         MiniGameTypes::DrawTriangle),
                         [](const auto& test) { return std::string(ToString(test.param)); });

}  // namespace
}  // namespace zv
