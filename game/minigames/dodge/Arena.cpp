/*
 * Builds the dodge scene in code: camera height, light, board, ball, obstacle makers and the
 * manager that runs the game. Arena::AddTo makes the ball first, because the chaser's maker needs
 * it as a target, then hands the makers to BuildLevels. The makers give an obstacle the parts it
 * needs and turn the events of mines and areas into sounds and ripples. Ball, blocks, mines and
 * dots keep their picture in a child named Look, so effects on the picture leave the object itself
 * alone; some code here finds that child by its name.
 */
#include "game/minigames/dodge/Arena.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lighting.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/GameStage.h"
#include "game/input/InputEventHandler.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/RewardedLook.h"
#include "game/kit/WorldView.h"
#include "game/minigames/dodge/Levels.h"

namespace zv::dodge {
namespace {

using Obstacle = Dodge_ObstacleController;

/// The board sits low, between the score above and the joker key below.
constexpr float kCameraHeight = 0.4f;
constexpr Vec2 kHalf = Arena::kHalfSize;
constexpr Vec2 kBallStart{0, -3};
constexpr float kRimWidth = 0.14f;
/// A dot of a frame is this big; a fill made of one grows from it.
constexpr float kDotScale = 0.3f;
constexpr float kMineSize = 0.8f;
/// The shield's bubble lies just behind the ball, so that the ball shows in front of it, and the board further back.
/// The surround lies in front of everything that moves, to hide it beyond the edges.
constexpr float kShieldRadius = 0.62f;
constexpr float kBoardDepth = 2;
constexpr float kSurroundDepth = -1;
constexpr Vec2 kShadowOffset{0.07f, -0.11f};
constexpr Color kShadow = Color::Hex(0x05070F, 0.45f);
constexpr Color kGrid = Color::Hex(0x252C52);
constexpr Color kMine = Color::Hex(0xFF5FA2);

/// Tuned by playing: the ball goes a little further than the finger, and follows it closely but smoothly.
constexpr Dodge_CharacterController::Settings kBallSettings{
    .speed = 1.2f / 108,
    .lerp = 0.35f,
    .bounds = {-kHalf + Vec2(Arena::kBallRadius), kHalf - Vec2(Arena::kBallRadius)}};

// From back to front. A name without a value is one above the name before it, so the grid is -9, a
// fill 3, a dot 4 and the rim 31. The ball's trail uses the free place at 9, just behind the ball.
enum Order {
  kBoardOrder = -10,
  kGridOrder,
  kShadowOrder = 2,
  kFillOrder,
  kDotOrder,
  kBlockOrder,
  kMineOrder,
  kBallOrder = 10,
  kSurroundOrder = 30,
  kRimOrder
};

void AddShadow(GameObject& object, const char* art, Vec2 size) {
  object.AddChild("Shadow", {kShadowOffset, 0}).Add<SpriteRenderer>(art, size).SetColor(kShadow).SetOrder(kShadowOrder);
}

/// The board, a faint grid on it, and a surround in the night's colour that hides what waits beyond its edges.
void BuildBoard(GameObject& arena) {
  arena.AddChild("Board", {0, 0, kBoardDepth})
      .Add<ShapeRenderer>(Shape::Rectangle(2.0f * kHalf, 0.3f), kBoard)
      .SetOrder(kBoardOrder);
  GameObject& grid = arena.AddChild("Grid", {0, 0, kBoardDepth});
  for (float x = -kHalf.x + 0.6f; x < kHalf.x; x += 1) {
    grid.AddChild("Line", {x, 0, 0})
        .Add<ShapeRenderer>(Shape::Rectangle({0.03f, 2.0f * kHalf.y}), kGrid)
        .SetOrder(kGridOrder);
  }
  for (float y = -kHalf.y + 0.6f; y < kHalf.y; y += 1) {
    grid.AddChild("Line", {0, y, 0})
        .Add<ShapeRenderer>(Shape::Rectangle({2.0f * kHalf.x, 0.03f}), kGrid)
        .SetOrder(kGridOrder);
  }
  // The side strips have their inner edge on the board's edge: their centre is 15 out and they are
  // 30 wide. At 60 tall they reach past the corners, so the end strips need no more than the
  // board's width.
  constexpr float kFar = 30;
  const Vec2 sides[] = {{-(kHalf.x + kFar / 2), 0}, {kHalf.x + kFar / 2, 0}};
  for (const Vec2 at : sides) {
    arena.AddChild("Surround", {at, kSurroundDepth})
        .Add<ShapeRenderer>(Shape::Rectangle({kFar, 2 * kFar}), Arena::kNight)
        .SetOrder(kSurroundOrder);
  }
  const Vec2 ends[] = {{0, -(kHalf.y + kFar / 2)}, {0, kHalf.y + kFar / 2}};
  for (const Vec2 at : ends) {
    arena.AddChild("Surround", {at, kSurroundDepth})
        .Add<ShapeRenderer>(Shape::Rectangle({2.0f * kHalf.x, kFar}), Arena::kNight)
        .SetOrder(kSurroundOrder);
  }
  // The corner radius, 0.3 + 0.14 = 0.44, is the board's own plus the rim's width, so both curves
  // share a centre.
  const Shape rim{
      .size = 2.0f * kHalf + Vec2(2 * kRimWidth), .cornerRadius = 0.3f + kRimWidth, .outline = 2 * kRimWidth};
  arena.AddChild("Rim", {0, 0, kSurroundDepth}).Add<ShapeRenderer>(rim, kRaised).SetOrder(kRimOrder);
}

struct Ball {
  Dodge_CharacterController& controller;
  Collider& collider;
  kit::TimedShield& shield;
};

Ball BuildBall(GameObject& arena, InputEventHandler& input) {
  GameObject& ball = arena.AddChild("Ball", {kBallStart, 0});
  // Kinematic, so forces and gravity do not move the ball; its controller does, within the bounds
  // of kBallSettings.
  auto& body = ball.Add<Body2D>(BodySettings{.kinematic = true, .gravityScale = 0, .frozenRotation = kAllAxes});
  Collider& collider = ball.Add<Collider2D>(ColliderShape::Circle(Arena::kBallRadius));
  // The picture is larger than the circle that collides: a radius of 0.46 would give a picture 1
  // across.
  const float size = 2 * Arena::kBallRadius / 0.92f;
  AddShadow(ball, "dodge/stud_shadow", {size, size / 2});
  GameObject& look = ball.AddChild("Look");
  look.Add<SpriteRenderer>("dodge/ball", Vec2(size)).SetOrder(kBallOrder);
  const ParticleSettings trail{.loops = true,
                               .playsOnEnable = true,
                               .lifetime = 0.45f,
                               .speed = 0.4f,
                               .size = {0.1f, 0.24f},
                               .drag = 2.5f,
                               .colors = {kSky, kSky.Lighter(0.4f), kChalk},
                               .look = ParticleLook::Glow,
                               .endScale = 0};
  auto& particles = ball.Add<ParticleSystem>(trail).SetOrder(kBallOrder - 1);
  auto& controller = ball.Add<Dodge_CharacterController>(input, body, particles, kBallSettings);
  // A restart pops in the picture alone; the ripple goes under the arena, where it stays put when
  // the ball moves.
  controller.WasRestarted.Add(&ball, [&arena, &ball, &look] {
    kit::PopIn(look);
    kit::Ripple(arena, ball.LocalPosition(), kSky, 1.2f);
  });
  // The bubble's centre is 0.67 behind the ball, so its front is still 0.05 behind and its back,
  // at 1.29, is well before the board at 2.
  auto& shield = kit::TimedShield::AddTo(ball, kShieldRadius, {0, 0, kShieldRadius + 0.05f}, kMint);
  return {controller, collider, shield};
}

Obstacle& MakeBlock(GameObject& level, Vec2 at, Vec2 size, Obstacle::Settings settings) {
  GameObject& block = level.AddChild("Block", {at, 0});
  auto& body = block.Add<Body2D>(BodySettings{.kinematic = true, .gravityScale = 0, .frozenRotation = kAllAxes});
  // A trigger reports a touch without pushing. It is 6% smaller than the picture each way, so a
  // block 2 by 1 touches as 1.88 by 0.94.
  Collider& collider = block.Add<Collider2D>(ColliderShape::Rectangle(size * 0.94f)).SetTrigger();
  AddShadow(block, "dodge/block", size);
  GameObject& look = block.AddChild("Look");
  look.Add<SpriteRenderer>("dodge/block", size).SetOrder(kBlockOrder);
  // A tall block reuses the wide picture with its sides swapped: a block 1 by 3 gets a picture 3
  // by 1, turned by 90 degrees. Only the look turns; the collider already has the right shape.
  if (size.y > size.x) look.SetLocalEuler({0, 0, 90}), look.Get<SpriteRenderer>()->SetSize({size.y, size.x});
  return block.Add<Obstacle>(settings, Obstacle::Parts{.body = &body, .collider = &collider, .look = &look});
}

Obstacle& MakeChaser(GameObject& level, const GameObject& ball, Vec2 at, Obstacle::Settings settings) {
  GameObject& mine = level.AddChild("Mine", {at, 0});
  // Unlike a block's, this body is not kinematic, so forces can move it; the drag slows it down
  // when they stop.
  auto& body = mine.Add<Body2D>(BodySettings{.gravityScale = 0, .drag = 1.6f, .frozenRotation = kAllAxes});
  Collider& collider = mine.Add<Collider2D>(ColliderShape::Rectangle(Vec2(kMineSize * 0.62f))).SetTrigger();
  GameObject& look = mine.AddChild("Look");
  AddShadow(look, "dodge/mine", Vec2(kMineSize));
  // Only the face spins. The shadow hangs on the look above it, so it keeps falling to the same
  // side.
  GameObject& face = look.AddChild("Face");
  face.Add<SpriteRenderer>("dodge/mine", Vec2(kMineSize)).SetOrder(kMineOrder);
  Tween::RotateBy(face, kForward, 360, 3).SetEase(Ease::Linear).Loop();
  const ParticleSettings sparks{.loops = true,
                                .playsOnEnable = false,
                                .size = {0.08f, 0.2f},
                                .drag = 3,
                                .colors = {kMine, kAmber, kChalk},
                                .look = ParticleLook::Glow,
                                .endScale = 0};
  auto& particles = mine.Add<ParticleSystem>(sparks).SetOrder(kMineOrder);
  auto& obstacle = mine.Add<Obstacle>(
      settings,
      Obstacle::Parts{
          .body = &body, .collider = &collider, .look = &look, .particles = &particles, .targetTransform = &ball});
  obstacle.Burst.Add(&mine, [&level, &mine] {
    SoundManager::PlayOneShot(SoundTypes::Dodge_Pop);
    // Under the level rather than the mine, so the ripple does not follow the mine or hide with
    // it.
    kit::Ripple(level, mine.LocalPosition(), kMine, 1);
  });
  return obstacle;
}

/// A frame's dot, in the warning's amber, popping in.
GameObject& MakeDot(GameObject& parent, Vec3 at, bool withShadow) {
  GameObject& dot = parent.AddChild("Dot", at);
  // The scale sits on the dot and the pop on its look, so growing the dot into a fill and popping
  // the look in do not fight over one scale.
  dot.SetLocalScale({kDotScale, kDotScale, 1});
  if (withShadow) AddShadow(dot, "dodge/stud_shadow", {1, 0.5f});
  GameObject& look = dot.AddChild("Look");
  look.Add<SpriteRenderer>("dodge/stud", Vec2(1)).SetColor(kAmber).SetOrder(kDotOrder);
  kit::PopIn(look, 0.15f);
  return dot;
}

Obstacle& MakeArea(GameObject& level, Obstacle::Settings settings) {
  GameObject& holder = level.AddChild("Area");
  GameObject& area = holder.AddChild("Dots");
  // The obstacle sits on the holder and the dots go under a child of it, which keeps them together
  // as a group. It gets no body or collider here.
  auto& obstacle = holder.Add<Obstacle>(
      settings,
      Obstacle::Parts{.staticParent = &area,
                      .dotPrefab = [](GameObject& parent, Vec3 at) -> GameObject& { return MakeDot(parent, at, true); },
                      .dotWithoutShadowPrefab = [](GameObject& parent, Vec3 at) -> GameObject& {
                        return MakeDot(parent, at, false);
                      }});
  obstacle.DotPlaced.Add(&holder,
                         [](GameObject&) { SoundManager::PlayOneShot(SoundTypes::Dodge_Dot, {.volume = 0.5f}); });
  obstacle.Filled.Add(&holder, [&area](GameObject& fill) {
    // The fill is made from a dot, so it has the Look child with a sprite. White replaces the
    // amber tint, to show the hazard in its own colours, and the order drops from 4 to 3, below
    // the dots around it.
    auto& picture = *fill.Find("Look")->Get<SpriteRenderer>();
    picture.SetSprite(Sprite::Named("dodge/hazard")).SetColor(kWhite).SetOrder(kFillOrder);
    kit::PopIn(*fill.Find("Look"), 0.2f);
    kit::Ripple(area, fill.LocalPosition(), kCoral, 2.5f);
    SoundManager::PlayOneShot(SoundTypes::Dodge_Hazard);
  });
  return obstacle;
}

}  // namespace

Dodge_GameplayManager& Arena::AddTo(GameStage& stage) {
  stage.camera.Object().SetLocalY(kCameraHeight);
  // Light from above the viewer's left shoulder, for the shield's bubble.
  stage.game.Settings.lighting.SunSource = kit::AddSun(stage.world, {0.3f, -0.6f, 1}, Color::Hex(0xFFF6E6));
  GameObject& arena = stage.world.AddChild("Arena");
  BuildBoard(arena);
  auto& input = stage.AddTouchArea().Add<InputEventHandler>();
  const Ball ball = BuildBall(arena, input);
  kit::WearRewardedLook(stage.game, *ball.controller.Object().Find("Look")->Get<SpriteRenderer>(), "dodge/ball");

  const GameObject& target = ball.controller.Object();
  // The chaser's maker is wrapped to bring the ball along as the target, so the levels need not
  // know of it.
  const ObstacleMakers makers{
      .block = MakeBlock,
      .chaser = [&target](GameObject& level, Vec2 at, Obstacle::Settings settings) -> Obstacle& {
        return MakeChaser(level, target, at, settings);
      },
      .area = MakeArea};
  GameObject& levels = arena.AddChild("Levels");
  auto& clock = arena.Add<kit::LiveSeconds>(stage.game);
  auto& tapToStart = kit::TapToStart::AddTo(stage.canvas, -220);
  return arena.Add<Dodge_GameplayManager>(Dodge_GameplayManager::Parts{.characterController = ball.controller,
                                                                       .tapToStart = tapToStart,
                                                                       .clock = clock,
                                                                       .levels = BuildLevels(levels, makers, kHalf),
                                                                       .shield = ball.shield,
                                                                       .jokerCollider = ball.collider});
}

}  // namespace zv::dodge
