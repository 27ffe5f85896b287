#include "game/minigames/target_hitter/TargetHitter.h"

#include "engine/ui/Rect.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/TapToStart.h"
#include "game/kit/Widgets.h"
#include "game/minigames/target_hitter/TargetHitter_Controller.h"

namespace zv::target_hitter {
namespace {

using Rules = TargetHitter_Controller;

constexpr Color kSky = Color::Hex(0x9FDCF0);
/// A new target this long after the last, at the starting pace.
constexpr float kBeat = 1.05f;

/// A meadow with hay bales and bunting; returns the layer that the targets appear on. Its middle is that of the
/// ground where targets may stand, which reaches 386 to each side, 650 down and 374 up.
GameObject& BuildRange(GameObject& playArea) {
  kit::Picture(playArea, "Meadow", Place::Bottom({0, 380 - theme::kPlayBottom}, {1080, 760}), "target_hitter/meadow");
  kit::Picture(playArea, "Bunting", Place::Top({0, -75}, {1080, 190}), "target_hitter/bunting");
  return ui::Node(playArea, "Range", Place::Center({0, 138}, {772, 1024}));
}

/// Calls "NewTarget" once a beat, faster with every hit, from "Start" to "End".
Animator& BuildSpawner(GameObject& range) {
  auto& animator = range.AddChild("Spawner").Add<Animator>();
  animator.AddClip("Idle", 1).On("End");
  animator.AddClip("Spawning", kBeat).EventAt(0.1f, "NewTarget").Loop().SpeedFrom("Multiplier").On("Start");
  animator.SetDefaultClip("Idle");
  return animator;
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  GameObject& range = BuildRange(playArea);
  auto& input = stage.AddTouchArea().Add<TargetHitter_InputHandler>();
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  auto& rules = range.Add<Rules>(score, range, BuildSpawner(range), input);
  auto& tapToStart = kit::TapToStart::AddTo(stage.content, -180);

  stage.game.Started.Add(&rules, &Rules::Init);
  stage.game.JokerUsed.Add(&rules, &Rules::JokerClicked);
  tapToStart.Pressed.Add(&rules, [&rules, &tapToStart] {
    tapToStart.Close();
    rules.StartGame();
  });
  rules.TargetHit.Add(&range, [&range](Vec2 at) {
    kit::Burst(range, {at, 0}, kAmber, 190, 12);
    kit::Ripple(range, {at, 0}, kWhite, 150);
  });
  rules.TargetMissed.Add(&range, [&range, &playArea](Vec2 at) {
    kit::Ripple(range, {at, 0}, kCoral, 220);
    kit::Shake(playArea, 26);
  });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::TargetHitter,
          .name = "Target Hitter",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/target_hitter",
          .build = BuildScene,
          .art = {"target_hitter/meadow", "target_hitter/bunting", "target_hitter/target", "target_hitter/star",
                  "target_hitter/glow"},
          .background = kSky,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::target_hitter
