/*
 * Sets up the circle game's scene and joins its parts by events. BuildScene lays a board flat
 * under a camera that looks straight down and puts the judge on that board, so the board's
 * position is the centre from which strokes are measured. Touches go from the input to the judge,
 * which drives the brush and raises events for the UI controller and the game. In return, the
 * game's round events reset the UI and set the judge listening.
 */
#include "game/drawing/circle/DrawCircle.h"

#include "engine/render/flat/LineRenderer.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "game/drawing/circle/UIController.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"

namespace zv::draw_circle {
namespace {

constexpr float kScreenUnit = 1 / GameStage::kScreenUnitsPerWorldUnit;
constexpr Vec3 kLookingDown{90, 0, 0};
// Negative z is the lower part of the screen, so the dot sits a little below the middle.
constexpr Vec3 kDotPosition{0, 0, -60 * kScreenUnit};
constexpr float kGuideRadius = 350 * kScreenUnit;
constexpr float kHintRadius = 300 * kScreenUnit;
constexpr float kHintLapTime = 2.2f;

constexpr JudgeSettings kJudge{.checkCompleteThresold = 120 * kScreenUnit,
                               .minimumRadius = 70 * kScreenUnit,
                               .wrongWayComboValue = 6,
                               .minSize = 5.5f * kScreenUnit,
                               .maxSize = 12 * kScreenUnit,
                               .redPercentageInterval = 0.2f};

// Both ends are included, so 72 steps give 73 points. The degrees may also fall: from 200 to 90
// the points run towards the smaller angle.
std::vector<Vec2> Arc(float radius, float fromDegrees, float toDegrees) {
  constexpr int kSteps = 72;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i)
    points.push_back(radius * UnitVector(Lerp(fromDegrees, toDegrees, i / float{kSteps})));
  return points;
}

/// The dot, whose halo breathes while it waits and flares when a stroke ends.
Animator& BuildDot(GameObject& board) {
  GameObject& dot = board.AddChild("Dot");
  dot.Add<ShapeRenderer>(Shape::Circle(0.2f), kChalk).SetOrder(2);
  GameObject& halo = dot.AddChild("Halo");
  halo.Add<ShapeRenderer>(Shape::Circle(0.42f), kChalk.WithAlpha(0.12f));

  auto& animator = dot.Add<Animator>();
  // The first and last keys are equal, so the loop has no jump. "Play" also ends at scale 1, where
  // this clip takes over again.
  animator.AddClip("Idle", 2).Scale(halo, {{0, 1}, {1, 1.2f}, {2, 1}}).Loop();
  animator.AddClip("Play", 0.45f).Scale(halo, {{0, 1}, {0.12f, 1.9f, Ease::OutQuad}, {0.45f, 1}}).Then("Idle");
  return animator.SetDefaultClip("Idle");
}

/// A fingertip with a fading tail that circles the dot until the first touch.
GameObject& BuildHint(GameObject& board) {
  GameObject& hint = board.AddChild("Hint");
  // The line ends at 90 degrees, where the fingertip sits. Its thin far end has the spotlight's
  // colour and so fades into it.
  auto& tail = hint.Add<LineRenderer>(0.0f).SetPoints(Arc(kHintRadius, 200, 90));
  tail.SetWidth(0.02f, 0.16f).SetColor(kBoard, kMuted);
  GameObject& fingertip = hint.AddChild("Fingertip", {0, kHintRadius, 0});
  fingertip.Add<ShapeRenderer>(Shape::Circle(0.42f), kChalk.WithAlpha(0.16f));
  fingertip.Add<ShapeRenderer>(Shape::Circle(0.22f), kChalk);
  // Turning the parent carries tail and fingertip together. The turn is negative because the tail
  // lies at the larger angles and has to trail.
  Tween::RotateBy(hint, kForward, -360, kHintLapTime).Loop();
  return hint;
}

GameObject& BuildHiddenRing(GameObject& board, std::string name, float radius, Color color) {
  GameObject& ring = board.AddChild(std::move(name));
  // The gap is a sixtieth of the circumference, or 6 degrees. Marks at 0, 6 and so on end at 354;
  // a full 360 would put one more on top of the first.
  ring.Add<LineRenderer>(0.1f, color).SetPoints(Arc(radius, 0, 355)).SetDashes(0, 2 * kPi * radius / 60).SetOrder(-1);
  ring.SetActive(false);
  return ring;
}

void BuildScene(GameStage& stage) {
  GameAdapter& game = stage.game;
  JudgeSettings settings = kJudge;
  // The choice goes into a copy, as kJudge is constant. Challenge levels report the exact
  // percentage, the others one decimal.
  settings.roundsScore = !game.IsChallengeLevel();

  stage.camera.Object().SetLocalPosition({0, 10, 0});
  stage.camera.Object().SetLocalEuler(kLookingDown);
  GameObject& board = stage.world.AddChild("CenterPoint", kDotPosition);
  // With this turn the board's own xy plane lies on the world's horizontal plane, so flat shapes
  // built under it face the camera.
  board.SetLocalEuler(kLookingDown);
  kit::Spotlight(board, {}, kBoard, 7);

  auto& brush =
      stage.world.AddChild("Chalk").Add<kit::ChalkBrush>(board.AddChild("Surface").Add<PaintSurface>(), kJudge.minSize);
  auto& input = stage.AddTouchArea().Add<Draw_GenericInput>(stage.camera, PlaneAxis::y);
  auto& judge = board.Add<DrawCircle_GameConditionChecker>(input, brush, settings);
  GameObject& guide = BuildHiddenRing(board, "Guide", kGuideRadius, kMuted);
  GameObject& tryAgain = BuildHiddenRing(board, "TryAgain", kJudge.minimumRadius * 1.6f, kRaised);
  GameObject& hint = BuildHint(board);
  auto& ui = stage.canvas.Add<UIController>(hint, kit::Alert::AddTo(stage.content), tryAgain, BuildDot(board));

  // Both events need both calls: the second also connects the judge again after StopListening.
  for (Event<>* start : {&game.Preparing, &game.NextRoundStarted}) {
    start->Add(&ui, &UIController::InitUI);
    start->Add(&judge, &DrawCircle_GameConditionChecker::InitConditionChecker);
  }
  game.JokerUsed.Add(&guide, [&guide](bool isEndOfGame) {
    if (!isEndOfGame) kit::PopIn(guide, 0.4f);
  });
  judge.StrokeStarted.Add(&ui, &UIController::HideInfoText);
  judge.Failed.Add(&ui, &UIController::ShowNegativeResult);
  judge.Completed.Add(&ui, &UIController::ShowCircleCompleted);
  judge.ScoreChanged.Add(&game, &GameAdapter::UpdateScore);
  judge.Completed.Add(&game, &GameAdapter::Finish);
  // Elsewhere the judge goes on listening after a full circle, and a new touch starts another
  // attempt.
  if (game.IsChallengeLevel()) judge.Completed.Add(&judge, &DrawCircle_GameConditionChecker::StopListening);
}

}  // namespace

GameEntry Entry() {
  return {
      .type = MiniGameTypes::DrawCircle,
      .name = "Circle",
      .category = ChallengeGameCategory::Draw,
      .icon = "icons/circle",
      .build = BuildScene,
      .jokers = {.helpsInPlay = true},
      .versus = VersusRules{.rivalActivity = "drawing", .rivalRange = VersusRules::RivalRange{.min = 84, .max = 94}}};
}

}  // namespace zv::draw_circle
