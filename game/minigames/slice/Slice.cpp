/*
 * Assembles the game's world and wires its events, leaving the rules to `SlicerGameplayManager`.
 * The cutter raises `Aimed` to draw the dashed line, `SwipeEnded` to hide it and `Sliced` to flash
 * the blade and, once play is prepared, to count the cut. `Preparing` starts the rules,
 * `JokerUsed` reaches them later, and `Entry` hands `BuildScene` to the catalogue.
 */
#include "game/minigames/slice/Slice.h"

#include "engine/render/flat/LineRenderer.h"
#include "engine/render/flat/Polygon.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Motion.h"
#include "game/kit/Theme.h"
#include "game/minigames/slice/SlicerGameplayManager.h"
#include "game/minigames/slice/Tools.h"

namespace zv::slice {
namespace {

constexpr Color kCloth = Color::Hex(0xC4EBE0);
constexpr Color kStripe = Color::Hex(0xB2E2D6);
constexpr Color kChina = Color::Hex(0xFFFDF8);
constexpr Vec3 kPlatePosition{0, -0.75f, 0};
constexpr float kPlateRadius = 4.6f;
constexpr Vec3 kCakeOnPlate{-0.18f, -0.68f, 0};
constexpr float kShortestSwipe = 0.5f;

// The gaps leave room for neighbours, such as the shadow at -21 and the rim at -19, and for the
// cake's sides and labels between plate and swipe.
enum Order { kClothOrder = -30, kPlateOrder = -20, kSwipeOrder = 10 };

void BuildTable(GameObject& world) {
  for (const float x : {-4, -2, 0, 2, 4}) {
    world.AddChild("Stripe", {x, 0, 0}).Add<ShapeRenderer>(Shape::Rectangle({0.5f, 26}), kStripe).SetOrder(kClothOrder);
  }
  GameObject& plate = world.AddChild("Plate", kPlatePosition);
  auto& shadow = plate.AddChild("Shadow", {0, -0.2f, 0}).Add<LineRenderer>(0.4f, kCloth.Darker(0.2f));
  // The sweep from 180 to 360 degrees follows the plate's lower half. Lowered by 0.2 with a radius
  // of 4.4, the line's middle meets the plate's edge at the bottom (4.6), and half its 0.4 width
  // shows below.
  shadow.SetPoints(ArcPoints(kPlateRadius - 0.2f, 180, 180)).SetOrder(kPlateOrder - 1);
  plate.Add<ShapeRenderer>(Shape::Circle(kPlateRadius), kChina).SetOrder(kPlateOrder);
  auto& rim = plate.Add<LineRenderer>(0.11f, kSky).SetPoints(ArcPoints(kPlateRadius - 0.25f, 0, 360));
  // One step is the rim's circumference over 72, 2π × 4.35 / 72 or about 0.38, so the pattern
  // closes without a cut-off step.
  rim.SetDashes(0, 2 * kPi * (kPlateRadius - 0.25f) / 72).SetOrder(kPlateOrder + 1);

  GameObject& knife = world.AddChild("Knife", {-1.1f, -6.35f, 0});
  auto& look = knife.Add<SpriteRenderer>(SelectedKnifeArt(), Vec2{6, 0}).SetOrder(kPlateOrder);
  knife.SetLocalEuler({0, 0, -4});
  GameDataManager::SelectedObjectChanged->Add(&knife, [&knife, &look] {
    look.SetSprite(Sprite::Named(SelectedKnifeArt()));
    kit::Pulse(knife, 1.12f, theme::kQuick);
  });
}

/// A dashed line from where the finger came down to where it is.
void BuildSwipeLine(GameObject& world, SwipeCutter& cutter) {
  GameObject& swipe = world.AddChild("SwipeLine");
  swipe.Add<LineRenderer>(0.2f, kChina).SetOrder(kSwipeOrder);
  swipe.Add<LineRenderer>(0.1f, kInk).SetDashes(0.2f, 0.22f).SetOrder(kSwipeOrder + 1);
  for (const char* name : {"From", "To"}) {
    swipe.AddChild(name).Add<ShapeRenderer>(Shape::Circle(0.2f), kInk).SetOrder(kSwipeOrder + 2);
  }
  swipe.SetActive(false);

  cutter.Aimed.Add(&swipe, [&swipe](Vec2 from, Vec2 to) {
    // The points move before the line is activated, so it does not appear at the last swipe's
    // place.
    for (LineRenderer* line : swipe.GetAllInChildren<LineRenderer>()) line->SetPoints({from, to});
    swipe.Find("From")->SetLocalPosition({from, 0});
    swipe.Find("To")->SetLocalPosition({to, 0});
    swipe.SetActive(true);
  });
  cutter.SwipeEnded.Add(&swipe, [&swipe] { swipe.SetActive(false); });
}

/// The glint of the blade along a cut.
void Slash(GameObject& world, Vec2 from, Vec2 to) {
  GameObject& slash = world.AddChild("Slash");
  slash.Add<LineRenderer>(0.0f, SelectedBladeColor())
      .SetPoints({from, to})
      .SetWidth(0.03f, 0.34f)
      .SetOrder(kSwipeOrder);
  // Each cut adds its own slash, so each must destroy itself once faded.
  Tween::Fade(slash, 0, theme::kEaseTime).SetEase(Ease::InQuad).OnComplete([&slash] { slash.Destroy(); });
}

void BuildScene(GameStage& stage) {
  GameObject& world = stage.world;
  stage.game.Settings.rewardedObjects = ToolItems();
  BuildTable(world);
  auto& cutter = stage.AddTouchArea().Add<SwipeCutter>(stage.camera, kShortestSwipe);
  // Swipes stay off until `InitGameplay` has built and measured the cake.
  cutter.SetEnabled(false);
  BuildSwipeLine(world, cutter);
  cutter.Sliced.Add(&world, [&world](Vec2 from, Vec2 to, const std::vector<Sliceable*>&) { Slash(world, from, to); });

  // The cake hangs under the world, not the plate, so its position is the sum (-0.18, -1.43), and
  // the joker can destroy this object's children without touching the plate.
  auto& rules = world.AddChild("Cake", kPlatePosition + kCakeOnPlate).Add<SlicerGameplayManager>(stage.game, cutter);
  stage.game.Preparing.Add(&rules, &SlicerGameplayManager::InitGameplay);
  stage.game.JokerUsed.Add(&rules, &SlicerGameplayManager::JokerClicked);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::Slice,
          .name = "Slice",
          .category = ChallengeGameCategory::Accuracy,
          .icon = "icons/slice",
          .build = BuildScene,
          .art = {"slice/cake", "slice/knife", "slice/cleaver", "slice/golden_knife"},
          .background = kCloth,
          .jokers = {.helpsInPlay = true}};
}

}  // namespace zv::slice
