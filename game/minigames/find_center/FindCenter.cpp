#include "game/minigames/find_center/FindCenter.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/find_center/FindCenter_Controller.h"
#include "game/minigames/find_center/FindCenter_InputHandler.h"

namespace zv::find_center {
namespace {

constexpr Color kWall = Color::Hex(0xCFEFE2);
constexpr Color kWood = Color::Hex(0x8A5532);
constexpr Color kCork = Color::Hex(0xD9A56B);
constexpr float kFrameWidth = 28;
constexpr float kJokerSparkleTime = 2;

struct FigurePlan {
  Color paper;
  Vec2 start;
  float speed;
  Vec2 faceAt;  ///< Off centre, or the face would give the answer away.
  std::vector<std::string> outlines;
};

const FigurePlan kFigures[] = {
    {kSky, {-230, 280}, 170, {-38, 52}, {"circle", "hexagon", "flower"}},
    {kChalk, {230, 20}, 210, {36, -44}, {"square", "pentagon", "cross"}},
    {kLilac, {-180, -280}, 250, {-26, -36}, {"triangle", "diamond", "star"}},
};

/// A cork board in a wooden frame; returns the cork.
GameObject& BuildBoard(GameObject& playArea) {
  // Clear of the joker key's badge, below the right corner.
  GameObject& frame = ui::Node(playArea, "Frame", Place::Fill({theme::kGap, 60, theme::kGap, 10}));
  kit::Card(frame, "Lip", Place::Fill({0, -14, 0, 80}), kWood.Darker(0.25f)).SetOutline(kFrameWidth);
  GameObject& board = kit::Card(frame, "Board", Place::Fill(kFrameWidth - 2), kCork).SetRadius(0).Object();
  kit::Card(frame, "Wood", Place::Fill(), kWood).SetOutline(kFrameWidth);

  RandomStream grain(1);
  for (int i = 0; i < 110; ++i) {
    const Vec2 anchor{grain.Real(0.03f, 0.97f), grain.Real(0.03f, 0.97f)};
    const Color shade = i % 3 == 0 ? kCork.Lighter(0.25f) : kCork.Darker(0.11f);
    GameObject& speck = kit::Card(board, "Speck", Place::At(anchor, {0, 0}, {grain.Real(12, 30), 11}), shade).Object();
    speck.SetLocalEuler({0, 0, grain.Real(0, 180)});
  }
  kit::Picture(board, "Note", Place::TopRight({-125, -130}, {200, 200}), "find_center/note");
  kit::Picture(board, "Photo", Place::BottomLeft({130, 140}, {220, 220}), "find_center/photo");
  return board;
}

/// A paper cut-out that watches for the pin, beams when it comes, and then leaves the mark to be read.
FindCenter_Shape& BuildFigure(GameObject& layer, const FigurePlan& plan, size_t outlineCount) {
  const Vec2 size(2 * FindCenter_Shape::kRadius);
  GameObject& figure = ui::Node(layer, "Figure", Place::Center(plan.start, size));
  std::vector<GameObject*> looks;
  for (size_t i = 0; i < outlineCount; ++i) {
    const std::string art = "find_center/" + plan.outlines[i];
    looks.push_back(&kit::Picture(figure, plan.outlines[i], Place::Fill(), art, plan.paper).Object());
    looks.back()->SetActive(false);
  }
  Image& face = kit::Picture(figure, "Face", Place::Center(plan.faceAt, {120, 80}), "find_center/face");

  auto& shape = figure.Add<FindCenter_Shape>(ui::RectOf(layer), looks, plan.speed);
  shape.Launched.Add(&face, [&face] { kit::FadeIn(face.SetSprite("find_center/face").Object()); });
  shape.Stopped.Add(&face, [&face, &figure] {
    kit::FadeOut(face.SetSprite("find_center/face_pinned").Object(), 0.6f).SetEase(Ease::InCubic);
    figure.SetSiblingIndex(0);
    kit::Pulse(figure, 0.92f);
  });
  return shape;
}

ParticleSystem& BuildJokerSparkle(GameObject& board) {
  const ParticleSettings sparkle{.burst = 16,
                                 .rate = 22,
                                 .duration = kJokerSparkleTime,
                                 .lifetime = {0.4f, 0.7f},
                                 .speed = {200, 420},
                                 .size = {14, 26},
                                 .colors = {kAmber, kWhite},
                                 .endScale = 0};
  return board.AddChild("JokerSparkle").Add<ParticleSystem>(sparkle);
}

/// What shows from the first frame and is decoded ahead.
std::vector<std::string> Art() {
  return {"find_center/note", "find_center/photo", "find_center/face", "find_center/pin"};
}

/// Of the nine outlines a round shows three, picked at random, each at its own size: at that size alone, all nine
/// take 1.1 MB until the game's first frames have drawn three.
std::vector<std::string> Outlines() {
  std::vector<std::string> outlines;
  for (const FigurePlan& plan : kFigures) {
    for (const std::string& outline : plan.outlines) outlines.push_back("find_center/" + outline);
  }
  return outlines;
}

void BuildScene(GameStage& stage) {
  GameAdapter& game = stage.game;
  const bool isVersus = game.IsChallengeLevel();
  GameObject& board = BuildBoard(kit::PlayArea(stage.content));
  GameObject& shapes = ui::Node(board, "Shapes");
  GameObject& papers = ui::Node(shapes, "Papers");
  std::vector<FindCenter_Center*> centers;
  for (const FigurePlan& plan : kFigures) {
    // Every round of a match is played on the same figures.
    centers.push_back(
        &FindCenter_Center::AddTo(shapes, BuildFigure(papers, plan, isVersus ? 1 : plan.outlines.size())));
  }
  shapes.SetActive(false);
  GameObject& cursor = kit::Symbol(board, "Cursor", Place::Center({72, 72}), "add", kInk).Object();
  cursor.SetActive(false);
  ParticleSystem& sparkle = BuildJokerSparkle(board);

  auto& rules = board.Add<FindCenter_Controller>(game, shapes, centers, kit::Alert::AddTo(stage.content));
  stage.AddTouchArea().Add<FindCenter_InputHandler>(board).OnSelect.Add(&rules, &FindCenter_Controller::Tap);
  game.Preparing.Add(&rules, &FindCenter_Controller::Init);
  game.NextRoundStarted.Add(&rules, &FindCenter_Controller::Init);
  game.JokerUsed.Add(&rules, &FindCenter_Controller::JokerClicked);
  rules.Tapped.Add(&board, [&board, &cursor, isVersus](Vec2 point) {
    cursor.SetLocalPosition({point, 0});
    cursor.SetActive(true);
    cursor.SetOpacity(1);
    kit::FadeOut(cursor, 0.7f);
    if (isVersus) kit::Ripple(board, {point, 0}, kWhite, 130);
  });
  rules.Revealed.Add(&sparkle, [&sparkle](Vec2 point) {
    sparkle.Object().SetLocalPosition({point, 0});
    sparkle.Play();
  });
}

}  // namespace

GameEntry Entry() {
  return {
      .type = MiniGameTypes::FindCenter,
      .name = "Find Center",
      .category = ChallengeGameCategory::Accuracy,
      .icon = "icons/find_center",
      .build = BuildScene,
      .art = Art(),
      .artAtOwnSizeOnly = Outlines(),
      .background = kWall,
      .jokers = {.helpsInPlay = true},
      // The table reaches down to where careless rounds land; a rival aims no worse than before.
      .versus = VersusRules{.rivalActivity = "aiming", .rivalRange = VersusRules::RivalRange{.min = 72, .max = 90}}};
}

}  // namespace zv::find_center
