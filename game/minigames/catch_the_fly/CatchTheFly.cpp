/*
 * Describes the game to the catalogue and builds its scene. BuildScene lays the table, assembles
 * the fly from sprites, a hit area and two animators, and hands these to the fly's component and
 * the rules. The game's start and help events then drive the rules, while the catch sets off the
 * effects here. The sprite orders run from 0 for the cloth, through 1 for plate and cup, 2 for the
 * splat and 3 for the body, to 4 for the wings.
 */
#include "game/minigames/catch_the_fly/CatchTheFly.h"

#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/RewardedLook.h"
#include "game/minigames/catch_the_fly/CatchTheFly_Controller.h"

namespace zv::catch_the_fly {
namespace {

using Fly = CatchTheFly_Fly;

constexpr Color kFloor = Color::Hex(0xB97A4E);
/// The camera shows 14 units across and is raised a little, so that the table with the fly's rectangle on it lies
/// between the score above and the joker key below.
constexpr float kHalfView = 7;
constexpr float kCameraHeight = 0.65f;
constexpr Vec2 kTableSize{9.4f, 13.6f};
/// Around the fly's body: a thumb that lands on its edge catches it too.
constexpr float kHitRadius = 1;
/// Where the wing's art meets the body.
constexpr Vec2 kWingRoot{0.97f, 0.21f};
// On the right edge of the rectangle that the fly moves in.
constexpr Vec3 kStart{Fly::kXClamp, -1.5f, 0};

/// A laid table on the floor; only the table stops a tap.
void BuildTable(GameObject& world) {
  GameObject& table = world.AddChild("Table", {0, 0, 1});
  table.Add<SpriteRenderer>("catch_the_fly/tablecloth", kTableSize).SetOrder(0);
  // Gives a missed tap something to hit: Catch answers a hit on the table with a heavy vibration,
  // and ignores a tap that hits nothing.
  table.Add<Collider3D>(ColliderShape::Box({kTableSize, 0.2f}));
  world.AddChild("Plate", {-1.6f, 3.6f, 0.9f}).Add<SpriteRenderer>("catch_the_fly/plate", Vec2(3.2f)).SetOrder(1);
  world.AddChild("Cup", {2.3f, -4.4f, 0.9f}).Add<SpriteRenderer>("catch_the_fly/cup", Vec2(2)).SetOrder(1);
}

// The root is what flies and turns, and the trigger hangs directly under it. The hit area
// therefore follows the flight but not the idle sway, which moves only the look, and it can be
// scaled for the help without changing the art.
struct FlyParts {
  GameObject& fly;
  GameObject& trigger;
  Animator& idle;
  Animator& flight;
};

/// A house fly seen from above, its wings a blur in flight, flat and spread once squashed.
FlyParts BuildFly(GameObject& world) {
  GameObject& fly = world.AddChild("Fly", kStart);
  GameObject& look = fly.AddChild("Look");
  GameObject& leftWing = look.AddChild("LeftWing", {-0.07f, 0.06f, 0});
  leftWing.Add<SpriteRenderer>("catch_the_fly/wing", Vec2{0.9f, 1.15f}).SetPivot(kWingRoot).SetOrder(4);
  GameObject& rightWing = look.AddChild("RightWing", {0.07f, 0.06f, 0});
  rightWing.Add<SpriteRenderer>("catch_the_fly/wing", Vec2{0.9f, 1.15f}).SetPivot(kWingRoot).SetOrder(4);
  // Mirrors the same wing art. The clips give this wing the opposite angles, such as -14 against
  // 14, to keep the two symmetrical.
  rightWing.SetLocalScale({-1, 1, 1});
  GameObject& body = look.AddChild("Body");
  body.Add<SpriteRenderer>("catch_the_fly/fly", Vec2{1.1f, 1.45f}).SetOrder(3);
  GameObject& trigger = fly.AddChild("Trigger");
  trigger.Add<Collider3D>(ColliderShape::Sphere(kHitRadius)).SetTrigger();

  auto& idle = look.Add<Animator>();
  // Each track ends on the value it began with, so the loop shows no jump. The wings open twice in
  // each sway of 1.2 seconds.
  idle.AddClip("Idle", 1.2f)
      .LocalY(look, {{0, 0}, {0.6f, 0.12f}, {1.2f, 0}})
      .Turn(look, {{0, -8}, {0.6f, 8}, {1.2f, -8}})
      .Turn(leftWing, {{0, 0}, {0.3f, 14}, {0.6f, 0}, {0.9f, 14}, {1.2f, 0}})
      .Turn(rightWing, {{0, 0}, {0.3f, -14}, {0.6f, 0}, {0.9f, -14}, {1.2f, 0}})
      .Loop();
  idle.SetDefaultClip("Idle");

  auto& flight = fly.Add<Animator>();
  // One beat takes 0.06 seconds, about 17 a second.
  flight.AddClip("Fly", 0.06f)
      .Turn(leftWing, {{0, -10}, {0.03f, 30}, {0.06f, -10}})
      .Turn(rightWing, {{0, 10}, {0.03f, -30}, {0.06f, 10}})
      .Loop();
  flight.AddClip("Die", 0.15f)
      .Scale(body, {{0, 1}, {0.15f, 1.35f, Ease::OutBack}})
      .Turn(leftWing, {{0, 0}, {0.15f, 40}})
      .Turn(rightWing, {{0, 0}, {0.15f, -40}})
      .On("Die");
  flight.SetDefaultClip("Fly");
  // Both animators turn the same wings, so only one may run at a time: idle until the first tap,
  // then this one.
  flight.SetEnabled(false);
  return {fly, trigger, idle, flight};
}

/// A splat under the fly, hidden until the catch.
GameObject& BuildSquash(GameObject& fly) {
  // As a child of the fly, the splat is already at the right place and angle when the catch shows
  // it.
  GameObject& squash = fly.AddChild("Squash", {0, 0, 0.05f});
  squash.Add<SpriteRenderer>("catch_the_fly/splat", Vec2(1.9f)).SetOrder(2);
  squash.SetActive(false);
  return squash;
}

void BuildScene(GameStage& stage) {
  // Turns the half width into a half height: on a screen twice as tall as it is wide, 7 would
  // become 14.
  stage.camera.SetOrthographic(kHalfView * Screen::kMinHeight / Screen::kWidth);
  stage.camera.Object().SetLocalY(kCameraHeight);
  BuildTable(stage.world);
  // Needs the table built first and the child's name to match, since the result of Find is used
  // without a test.
  kit::WearRewardedLook(stage.game, *stage.world.Find("Plate")->Get<SpriteRenderer>(), "catch_the_fly/plate");
  const FlyParts parts = BuildFly(stage.world);
  GameObject& squash = BuildSquash(parts.fly);
  auto& time = stage.canvas.Add<kit::LiveSeconds>(stage.game);
  auto& input = stage.AddTouchArea().Add<CatchTheFly_InputHandler>();
  auto& fly =
      parts.fly.Add<Fly>(time, Fly::Parts{input, stage.camera, parts.trigger, squash, parts.idle, parts.flight});
  auto& rules = stage.world.AddChild("Rules").Add<CatchTheFly_Controller>(time, fly, parts.trigger);

  // Until the game starts, the fly does not listen for taps, so an early one cannot start the
  // clock.
  stage.game.Started.Add(&rules, &CatchTheFly_Controller::Init);
  stage.game.JokerUsed.Add(&rules, &CatchTheFly_Controller::JokerClicked);
  fly.Caught.Add(&stage.world, [&world = stage.world, &fly = parts.fly] {
    // The fly is a direct child of the world, so its local position is the right one for effects
    // placed in the world.
    kit::Burst(world, fly.LocalPosition(), kMint, 1.4f, 12);
    kit::Ripple(world, fly.LocalPosition(), kWhite, 1.6f);
  });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::CatchTheFly,
          .name = "Catch The Fly",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/catch_the_fly",
          .build = BuildScene,
          .art = {"catch_the_fly/tablecloth", "catch_the_fly/plate", "catch_the_fly/cup", "catch_the_fly/fly",
                  "catch_the_fly/wing", "catch_the_fly/splat", "catch_the_fly/cherry_pie", "catch_the_fly/donut"},
          .background = kFloor,
          .jokers = {.helpsInPlay = true},
          .rewardedObjects = {.HasRewardedObjects = true,
                              .ObjectPrizeForRewardedObjectPopupWithMoney = 200,
                              .RewardedObjectsShowIs2D = true,
                              .RewardedObjectSprites = {"catch_the_fly/cherry_pie", "catch_the_fly/donut"}}};
}

}  // namespace zv::catch_the_fly
