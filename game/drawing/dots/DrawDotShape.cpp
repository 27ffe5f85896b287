/*
 * Builds the square, star and triangle games from one description each. CornersOf turns a Figure
 * into world positions, and the same list feeds the dots, the reference image, the guide and the
 * judge's level, so their order must agree. BuildScene then joins input, judge, UI and game by
 * events. A versus scene differs in that it wipes the stroke at release, stops listening once a
 * stroke completes and starts again with each round.
 */
#include "game/drawing/dots/DrawDotShape.h"

#include "engine/render/effects/Trail.h"
#include "engine/render/flat/LineRenderer.h"
#include "game/drawing/dots/DrawDotShape_UIController.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::draw_dot_shape {
namespace {

/// Dots on a circle, clockwise in the order of the edges. Lengths are in screen units.
struct Figure {
  // Also the number of edges, since the figure is closed.
  int dotCount;
  float firstAngle;
  // Times dotCount, this must make whole turns, or the closing edge would differ from the rest: 4
  // x 90 is one turn, 5 x 144 is two.
  float degreesPerEdge;
  float radius;
  // The lowest corners come out nearly level: -70 - 480 x sin 45 is about -409 for the square, -70
  // - 420 x sin 54 about -410 for the star, and -170 - 470 x sin 30 is -405 for the triangle.
  float centreY;
  float reach;  ///< A dot counts as reached from this far; the sharper the corner, the more a hand cuts it.
  float zeroPercentDistance;
};

constexpr Figure kSquare{4, 135, 90, 480, -70, 75, 150};
// Steps of 144 degrees skip a neighbour each time, through 90, -54, -198, -342 and -486, so the
// edges cross as a five-pointed star.
constexpr Figure kStar{5, 90, 144, 420, -70, 85, 75};
constexpr Figure kTriangle{3, 90, 120, 470, -170, 80, 130};

constexpr float kScreenUnit = 1 / GameStage::kScreenUnitsPerWorldUnit;
constexpr float kDistanceThresold = 110 * kScreenUnit;
constexpr float kAngleThresold = 60;
constexpr float kChalkRadius = 9 * kScreenUnit;
constexpr float kHintEdgeTime = 0.7f;

JudgeSettings SettingsFor(const Figure& figure, bool isVersus) {
  return {.minDistanceToDraw = 25 * kScreenUnit,
          .targetReachedTreshold = figure.reach * kScreenUnit,
          .wrongWayAttemptLimit = 5,
          .zeroPercentDistance = figure.zeroPercentDistance * kScreenUnit,
          .redPercentageInterval = 0.5f,
          .wipesAtRelease = isVersus};
}

std::vector<Vec2> CornersOf(const Figure& figure) {
  std::vector<Vec2> corners;
  for (int i = 0; i < figure.dotCount; ++i) {
    // Subtracting makes the corners run clockwise, which is the sense that the level gives to its
    // edges.
    const Vec2 fromCentre = figure.radius * UnitVector(figure.firstAngle - i * figure.degreesPerEdge);
    // From here on the lengths are in world units.
    corners.push_back((Vec2(0, figure.centreY) + fromCentre) * kScreenUnit);
  }
  return corners;
}

std::vector<ShapeRenderer*> BuildDots(GameObject& world, const std::vector<Vec2>& corners) {
  std::vector<ShapeRenderer*> dots;
  for (const Vec2 corner : corners) {
    GameObject& dot = world.AddChild("Dot" + std::to_string(dots.size()), {corner, 0});
    // The list keeps the order of the corners, so a dot's place in it is the ID that the judge
    // sends with DotReached.
    dots.push_back(&dot.Add<ShapeRenderer>(Shape::Circle(0.2f), kChalk).SetOrder(2));
    kit::Breathe(dot.AddChild("Halo").Add<ShapeRenderer>(Shape::Circle(0.42f), kChalk.WithAlpha(0.12f)).Object(), 1.2f);
  }
  return dots;
}

/// The figure, faintly, with a fingertip that traces it.
GameObject& BuildReferenceImage(GameObject& world, const std::vector<Vec2>& corners) {
  GameObject& image = world.AddChild("ReferenceImage");
  image.Add<LineRenderer>(2 * kChalkRadius, kRaised.Lighter(0.08f)).SetPoints(corners).SetClosed(true).SetOrder(-2);
  GameObject& fingertip = image.AddChild("Fingertip", {corners[0], 0});
  fingertip.Add<Trail>(2 * kChalkRadius, kMint, 0.6f);
  fingertip.Add<ShapeRenderer>(Shape::Circle(0.42f), kMint.WithAlpha(0.2f));
  fingertip.Add<ShapeRenderer>(Shape::Circle(0.22f), kMint).SetOrder(3);

  const auto edges = static_cast<float>(corners.size());
  // The corners are captured by copy, because the caller's list is gone once the scene is built
  // and the tween runs on. A square's lap takes 4 x 0.7 = 2.8 seconds.
  Tween::Value(fingertip, 0, edges, edges * kHintEdgeTime, [&fingertip, corners](float way) {
    // The whole part of the way is the edge, the rest the place along it: 2.5 is halfway from
    // corner 2 to corner 3.
    const auto edge = static_cast<size_t>(way);
    const float along = glm::smoothstep(0.0f, 1.0f, glm::fract(way));
    // The remainder takes the last edge back to corner 0, and also covers a way equal to the
    // number of edges.
    fingertip.SetLocalPosition({Lerp(corners[edge % corners.size()], corners[(edge + 1) % corners.size()], along), 0});
  }).Loop();
  return image;
}

GameObject& BuildJokerShape(GameObject& world, const std::vector<Vec2>& corners) {
  GameObject& guide = world.AddChild("Guide");
  // A twentieth of an edge puts a mark on each corner. One gap serves the whole figure, as its
  // edges are equally long.
  const float dotGap = glm::distance(corners[0], corners[1]) / 20;
  guide.Add<LineRenderer>(0.1f, kMuted).SetPoints(corners).SetClosed(true).SetDashes(0, dotGap).SetOrder(-1);
  guide.SetActive(false);
  return guide;
}

GameObject& BuildTryAgain(GameObject& content) {
  const Place aboveTheAlert = Place::Bottom({0, theme::kCornerInset + 105}, {500, 60});
  GameObject& label = kit::Label(content, "TryAgain", aboveTheAlert, "Try again", theme::kSmallText, kMuted).Object();
  label.SetActive(false);
  return label;
}

void BuildScene(GameStage& stage, const Figure& figure, bool isVersus) {
  const std::vector<Vec2> corners = CornersOf(figure);
  kit::Spotlight(stage.world, {0, -60 * kScreenUnit, 0}, kBoard, 7);
  auto& surface = stage.world.AddChild("Surface").Add<PaintSurface>();
  auto& brush = stage.world.AddChild("Chalk").Add<kit::ChalkBrush>(surface, kChalkRadius);
  // The figure stands on the xy plane, so touches are taken on the plane across z.
  auto& input = stage.AddTouchArea().Add<Draw_GenericInput>(stage.camera, PlaneAxis::z);
  auto& judge = stage.world.Add<Dot_ConditionChecker>(
      input, brush, DrawDotShape_Level(corners, kDistanceThresold, kAngleThresold), SettingsFor(figure, isVersus));
  GameObject& guide = BuildJokerShape(stage.world, corners);
  auto& ui = stage.canvas.Add<DrawDotShape_UIController>(
      BuildDots(stage.world, corners), BuildReferenceImage(stage.world, corners), kit::Alert::AddTo(stage.content),
      BuildTryAgain(stage.content));

  GameAdapter& game = stage.game;
  game.Preparing.Add(&judge, &Dot_ConditionChecker::Init);
  // The guide stays hidden unless the joker is used while the game is still going on.
  game.JokerUsed.Add(&guide, [&guide](bool isEndOfGame) {
    if (!isEndOfGame) kit::PopIn(guide, 0.4f);
  });
  if (isVersus) {
    // After this only Init, at the next round, lets the player draw again. Outside versus the
    // judge keeps listening, and a new touch starts a fresh attempt.
    judge.Completed.Add(&judge, &Dot_ConditionChecker::StopListening);
    game.NextRoundStarted.Add(&judge, &Dot_ConditionChecker::Init);
    game.NextRoundStarted.Add(&ui, &DrawDotShape_UIController::CloseAll);
  }
  judge.StrokeStarted.Add(&ui, &DrawDotShape_UIController::StartNewDraw);
  judge.DotReached.Add(&ui, &DrawDotShape_UIController::LightDot);
  judge.Failed.Add(&ui, &DrawDotShape_UIController::ShowWarning);
  judge.ScoreChanged.Add(&game, &GameAdapter::UpdateScore);
  judge.Completed.Add(&game, &GameAdapter::Finish);
}

// The figure is a template argument, so the two builders can use it without capturing anything.
template <const Figure& kFigure>
GameEntry EntryOf(MiniGameTypes type, std::string name, std::string icon) {
  return {.type = type,
          .name = std::move(name),
          .category = ChallengeGameCategory::Draw,
          .icon = std::move(icon),
          .build = [](GameStage& stage) { BuildScene(stage, kFigure, false); },
          .jokers = {.helpsInPlay = true},
          .versus = VersusRules{.build = [](GameStage& stage) { BuildScene(stage, kFigure, true); },
                                .rivalActivity = "drawing"}};
}

}  // namespace

GameEntry SquareEntry() { return EntryOf<kSquare>(MiniGameTypes::DrawSquare, "Square", "icons/square"); }
GameEntry StarEntry() { return EntryOf<kStar>(MiniGameTypes::DrawStar, "Star", "icons/star"); }
GameEntry TriangleEntry() { return EntryOf<kTriangle>(MiniGameTypes::DrawTriangle, "Triangle", "icons/triangle"); }

}  // namespace zv::draw_dot_shape
