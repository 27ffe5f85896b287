/*
 * Builds the key balloon and the clips that its UI element triggers by name. The nesting keeps the
 * motions apart: the element drifts, the body opens and sways, the skin squashes and bursts, and
 * the load swings with the key. AddKeyBalloon assembles the parts from the outside in and adds the
 * element's component last, once the collider, key and animator it needs are there.
 */
#include "game/microgames/keys/scene/KeyBalloonModel.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/flat/LineRenderer.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/BalloonMesh.h"
#include "game/kit/Effects.h"
#include "game/kit/KeyMesh.h"

namespace zv::keys {
namespace {

constexpr Color kBalloon = Color::Hex(0x5CCBF2);
constexpr float kSpeed = 1.1f;
constexpr float kBalloonY = 0.75f;
constexpr float kStringLength = 0.5f;
constexpr float kTouchRadius = 1.5f;
constexpr float kOpenTime = 0.35f;
constexpr float kPopTime = 0.5f;

void AddSkin(GameObject& skin) {
  skin.Add<MeshRenderer>(kit::BalloonMesh(), kBalloon).SetGloss(0.9f);
  skin.AddChild("Shine", {-0.36f, 0.38f, -0.78f}).Add<MeshRenderer>(Mesh::Sphere(0.16f, 12), kChalk);
}

/// The string, with the key hanging from it by its bow.
GameObject& AddLoad(GameObject& load) {
  std::vector<Vec2> string;
  // Traces one full wave down the string, for example (0.05, -0.125) at t = 0.25. A step of 0.125
  // is exact in binary, so t reaches 1 and the ninth point lies at the string's end.
  for (float t = 0; t <= 1; t += 0.125f) string.emplace_back(0.05f * std::sin(2 * kPi * t), -kStringLength * t);
  load.Add<LineRenderer>(0.05f, kChalk).SetPoints(string);
  GameObject& key = load.AddChild("Key", {0, -kStringLength - 0.78f, -0.1f});
  key.SetLocalEuler({0, 0, -90});
  key.Add<MeshRenderer>(kit::KeyMesh(), kWhite).SetGloss(0.7f);
  return key;
}

Animator& Animate(GameObject& balloon, GameObject& body, GameObject& skin, GameObject& load) {
  auto& animator = balloon.Add<Animator>().Unscaled().SetDefaultClip("Open");
  // Squash and burst hold references to the skin and the balloon, so both objects must live as
  // long as the clips.
  const auto squash = [&skin](float by) { skin.SetLocalScale({1 + by, 1 - by, 1}); };
  const auto burst = [&balloon] {
    SoundManager::PlayOneShot(SoundTypes::FindCenter_Pop);
    kit::Burst(balloon, kUp * kBalloonY, kBalloon, 2, 22);
    kit::Burst(balloon, kUp * kBalloonY, kit::kKeyGold, 1.4f, 10);
    kit::Ripple(balloon, kUp * kBalloonY, kChalk, 1.7f);
  };
  // "Pop" leaves skin and load at scale 0, and "Open" scales only the body. Without this clip a
  // balloon that had been popped would open unseen.
  animator.AddClip("Reset", 0.01f).Scale(body, {{0, 0}}).Scale(skin, {{0, 1}}).Scale(load, {{0, 1}});
  animator.AddClip("Open", kOpenTime).Scale(body, {{0, 0}, {kOpenTime, 1, Ease::OutBack}});
  // A value of -0.1 makes the skin 0.9 wide and 1.1 high, and 0.07 then swings it the other way,
  // to 1.07 by 0.93.
  animator.AddClip("Hit", 0.5f).Value(skin, {{0, 0}, {0.1f, -0.1f}, {0.25f, 0.07f}, {0.5f, 0}}, squash);
  // The burst goes off at 0.12, when the skin is at its largest, and hides its collapse over the
  // next 0.02. The load waits for that before it shrinks.
  animator.AddClip("Pop", kPopTime)
      .Scale(skin, {{0, 1}, {0.12f, 1.3f, Ease::OutQuad}, {0.14f, 0}})
      .Scale(load, {{0.14f, 1}, {kPopTime, 0, Ease::InQuad}})
      .CallAt(0.12f, burst);

  // Starting at 5 degrees, the turn of -10 sways the body evenly between 5 and -5.
  body.SetLocalEuler({0, 0, 5});
  Tween::RotateBy(body, kForward, -10, 1.9f).SetEase(Ease::InOutSine).PingPong().Unscaled();
  Tween::RotateBy(load, kForward, 16, 1.4f).SetEase(Ease::InOutSine).PingPong().Unscaled();
  return animator;
}

}  // namespace

Floating3DRewardedKeyBubbleOverlayUI& AddKeyBalloon(GameObject& parent) {
  GameObject& overlay = parent.AddChild("KeyBalloon");
  auto& ui = overlay.Add<Floating3DRewardedKeyBubbleOverlayUI>();
  GameObject& element = overlay.AddChild("Element");
  GameObject& balloon = element.AddChild("Balloon");
  // Sits on the balloon and not on the body, so the touch area keeps its size while the clips
  // scale the body.
  balloon.Add<Collider3D>(ColliderShape::Sphere(kTouchRadius)).SetTrigger();
  GameObject& body = balloon.AddChild("Body", kUp * kBalloonY);
  GameObject& skin = body.AddChild("Skin");
  GameObject& load = body.AddChild("Load", kUp * kit::kKnotY);
  AddSkin(skin);
  GameObject& key = AddLoad(load);
  Animator& animator = Animate(balloon, body, skin, load);
  element.Add<Floating3DRewardedKeyBubbleUIElement>(FloatingSettings{.speed = kSpeed, .onlyBounceFromEdges = true}, key,
                                                    animator);
  // Starts inactive, which is why ResetBubble checks the animator's object before it triggers
  // "Reset".
  element.SetActive(false);
  return ui;
}

}  // namespace zv::keys
