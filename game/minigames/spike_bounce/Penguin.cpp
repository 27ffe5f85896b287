/*
 * Builds the penguin as two nested objects: the outer one carries the body, the circle collider
 * and the flight controller, and its child "Look" carries the pictures and the clips. The
 * controller knows nothing of the look; its events start the clips, the squash and the particles.
 * Turning or mirroring the look therefore leaves the collider alone.
 */
#include "game/minigames/spike_bounce/Penguin.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/character/CustomizableCharacterBehaviour.h"
#include "game/kit/Effects.h"

namespace zv::spike_bounce {
namespace {

/// A head item of the customizable character, in the body's units.
struct Hat {
  HeadSlotTypes item;
  const char* art;
  Vec3 at;
  float size;
  float turn;  ///< Degrees: the crown of the head leans back.
};

constexpr float kHeadTilt = 16;
constexpr Hat kHats[] = {{HeadSlotTypes::DefaultItem, "character/beanie", {-0.09f, 0.34f, 0}, 0.72f, 0},
                         {HeadSlotTypes::FirstItem, "character/aviator_cap", {-0.16f, 0.545f, 0}, 0.7f, kHeadTilt},
                         {HeadSlotTypes::SecondItem, "character/party_hat", {-0.16f, 0.545f, 0}, 0.7f, kHeadTilt},
                         {HeadSlotTypes::ThirdItem, "character/crown", {-0.16f, 0.545f, 0}, 0.7f, kHeadTilt}};

/// The penguin is the customizable character, and wears one of its hats.
void AddHats(GameObject& body) {
  std::vector<CharItemsWrapper> hats;
  for (const Hat& hat : kHats) {
    GameObject& object = body.AddChild(std::string(ToString(hat.item)), hat.at);
    object.SetLocalEuler({0, 0, hat.turn});
    // In front of the body at 1 and the wing at 2. As a child of the body, the hat follows its
    // turns in the clips.
    object.Add<SpriteRenderer>(hat.art, Vec2(hat.size)).SetOrder(3);
    hats.push_back({hat.item, {object}});
  }
  body.Add<CustomizableCharacterBehaviour>(std::move(hats));
}

/// Draws the penguin, facing right, with the clips "Hover", "Flap" and "Tumble".
Animator& BuildLook(GameObject& look) {
  GameObject& body = look.AddChild("Body");
  auto& picture = body.Add<SpriteRenderer>("spike_bounce/penguin", Vec2(1.3f)).SetOrder(1);
  AddHats(body);
  GameObject& wing = body.AddChild("Wing", {-0.1f, -0.02f, 0});
  wing.Add<SpriteRenderer>("spike_bounce/wing", Vec2{0.6f, 0}).SetPivot({0.85f, 0.5f}).SetOrder(2);
  // The callbacks run long after this function returns, so they hold the renderer itself and a
  // pointer to a string literal.
  const auto wear = [&picture](const char* art) { return [&picture, art] { picture.SetSprite(Sprite::Named(art)); }; };

  auto& animator = look.Add<Animator>();
  // One bob to two wing beats, ending in the pose it began with, so the loop shows no jump. It
  // also puts the usual picture back after "Tumble", which "Flap" does not do.
  animator.AddClip("Hover", 0.8f)
      .CallAt(0, wear("spike_bounce/penguin"))
      .Turn(body, {{0, 0}})
      .LocalY(body, {{0, 0}, {0.4f, 0.18f}, {0.8f, 0}})
      .Turn(wing, {{0, -30}, {0.2f, 45}, {0.4f, -30}, {0.6f, 45}, {0.8f, -30}})
      .Loop();
  animator.AddClip("Flap", 0.8f)
      .LocalY(body, {{0, 0}})
      .Turn(body, {{0, 5}, {0.1f, 20}, {0.8f, -25}})
      .Turn(wing, {{0, -35}, {0.08f, 65}, {0.45f, -35}});
  // 450 degrees is a full turn and a quarter, so the penguin ends on its back.
  animator.AddClip("Tumble", 0.9f)
      .CallAt(0, wear("spike_bounce/penguin_dazed"))
      .Turn(body, {{0, 0}, {0.9f, 450, Ease::OutQuad}});
  return animator.SetDefaultClip("Hover");
}

}  // namespace

SpikeBounce_CharacterController& Penguin::AddTo(GameObject& cave, Vec2 at) {
  GameObject& penguin = cave.AddChild("Penguin", {at, 0});
  auto& body =
      penguin.Add<Body2D>(BodySettings{.kinematic = true, .gravityScale = kGravityScale, .frozenRotation = kAllAxes});
  penguin.Add<Collider2D>(ColliderShape::Circle(kRadius));
  // The push acts for one step and changes the speed by force * step / mass, so this force gives
  // kFlapSpeed whatever the mass. With a mass of 1 and a step of 0.02 s it would be 4.6 / 0.02 =
  // 230.
  const SpikeBounce_CharacterController::Settings flight{kFlapSpeed * body.Mass() / Time::kPhysicsStep, kFlightSpeed};
  auto& character = penguin.Add<SpikeBounce_CharacterController>(body, flight);

  GameObject& look = penguin.AddChild("Look");
  Animator& animator = BuildLook(look);
  character.WasReset.Add(&look, [&animator] { animator.Play("Hover"); });
  character.Flapped.Add(&look, [&] {
    animator.Play("Flap");
    kit::Burst(cave, penguin.LocalPosition() - kUp * kRadius, kWhite, 0.6f, 5);
  });
  character.CharacterScored.Add(&look, [&](bool isGoingLeft) {
    const float facing = isGoingLeft ? -1 : 1;
    // Squashed, and already mirrored to the new direction. Both ends of the tween have the same
    // sign, so the picture does not turn over on the way.
    look.SetLocalScale({0.6f * facing, 1.2f, 1});
    Tween::Scale(look, {facing, 1, 1}, 0.25f).SetEase(Ease::OutBack);
    kit::Ripple(cave, penguin.LocalPosition(), kWhite, 1.3f);
  });
  character.CharacterDied.Add(&look, [&] {
    animator.Play("Tumble");
    kit::Burst(cave, penguin.LocalPosition(), kRaised, 1.6f);
  });
  return character;
}

}  // namespace zv::spike_bounce
