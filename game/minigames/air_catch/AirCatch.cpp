#include "game/minigames/air_catch/AirCatch.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Rect.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/air_catch/AirCatch_Controller.h"

namespace zv::air_catch {
namespace {

constexpr Color kDusk = Color::Hex(0x5B4FA8);
constexpr float kCityHeight = 300;
/// How far above the play area's bottom the bombs land: on the roofs.
constexpr float kBottomLine = 170;

/// A sunset over the roofs of a city; returns the drop area, whose bottom line lies along the roofs.
GameObject& BuildCity(GameObject& playArea) {
  kit::Picture(playArea, "Sky", Place::Fill({0, -theme::kPlayBottom, 0, -theme::kPlayTop}), "air_catch/sky")
      .SetSprite("air_catch/sky", false);
  kit::Picture(playArea, "Sun", Place::Bottom({220, 430}, {300, 300}), "air_catch/sun");
  // A place gives where the middle goes; the city reaches down to the content's bottom.
  const float cityHeight = kCityHeight + theme::kPlayBottom;
  kit::Picture(playArea, "City", Place::Bottom({0, cityHeight / 2 - theme::kPlayBottom}, {1080, cityHeight}),
               "air_catch/city")
      .SetSprite("air_catch/city", false);
  return ui::Node(playArea, "DropArea", Place::Fill({theme::kMargin, kBottomLine, theme::kMargin, 0}));
}

/// A little cannon on the roof at the bottom left, hidden until the help is taken.
AirCatch_Joker& BuildTurret(GameObject& dropArea, AirCatch_TargetController& targetController) {
  GameObject& turret = ui::Node(dropArea, "Turret", Place::BottomLeft({60, -205}, {150, 150}));
  GameObject& rotatable = ui::Node(turret, "Rotatable", Place::Fill());
  GameObject& barrel = kit::Picture(rotatable, "Barrel", Place::Fill(), "air_catch/turret_barrel").Object();
  GameObject& muzzle = ui::Node(rotatable, "Muzzle", Place::Center({70, 0}, {10, 10}));
  kit::Picture(turret, "Base", Place::Fill(), "air_catch/turret_base");
  auto& animator = turret.Add<Animator>();
  animator.AddClip("Idle", 1);
  animator.AddClip("Fire", 0.2f).LocalX(barrel, {{0, 0}, {0.04f, -18, Ease::OutQuad}, {0.2f, 0}}).On("Fire");
  animator.SetDefaultClip("Idle");
  turret.SetActive(false);
  return turret.Add<AirCatch_Joker>(targetController, rotatable, muzzle, animator);
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  GameObject& dropArea = BuildCity(playArea);
  // Each on an object of its own, whose tweens are its timers.
  auto& targetController = dropArea.AddChild("Spawner").Add<AirCatch_TargetController>(dropArea);
  AirCatch_Joker& turret = BuildTurret(dropArea, targetController);
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  auto& rules = dropArea.AddChild("Rules").Add<AirCatch_Controller>(score, targetController, turret);

  stage.game.Preparing.Add(&rules, &AirCatch_Controller::Init);
  stage.game.JokerUsed.Add(&rules, &AirCatch_Controller::JokerClicked);
  rules.Exploded.Add(&playArea, [&playArea] { kit::Shake(playArea, 40, 0.5f); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::AirCatch,
          .name = "Air Catch",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/air_catch",
          .build = BuildScene,
          .art = {"air_catch/sky", "air_catch/city", "air_catch/sun", "air_catch/bomb", "air_catch/spark",
                  "air_catch/explosion", "air_catch/turret_base", "air_catch/turret_barrel", "air_catch/bullet"},
          .background = kDusk,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::air_catch
