/*
 * Assembles both wheels from the meshes, texts and effects, and hands the moving parts to the
 * Wheel component. Title, rays and body hang from one root, which that component scales and hides
 * as a whole. Within the body only the disc turns, carrying pegs and slices, while frame and
 * pointer stay still. The mega wheel differs by its main slice and its glints.
 */
#include "game/microgames/wheel/scene/WheelModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "game/kit/Effects.h"
#include "game/kit/Theme.h"
#include "game/microgames/wheel/Particles.h"
#include "game/microgames/wheel/scene/WheelMeshes.h"

namespace zv::wheel {
namespace {

constexpr Vec3 kPosition{0, 1.15f, 0};
constexpr Vec3 kTilt{-4, -12, 0};
constexpr float kTitleY = 5.55f;
constexpr float kPrintZ = -kSliceDepth / 2 - 0.03f;
constexpr float kShineTime = 2.4f;
constexpr float kRaysTurnTime = 60;

/// The amount over a heap of coins that grows with it.
GameObject& AddMoneyView(GameObject& slice, const SliceLook& look) {
  GameObject& view = slice.AddChild("Money", kForward * kPrintZ);
  view.AddChild("Amount", kUp * 0.42f).Add<WorldText>(std::to_string(look.money), 0.86f, InkOn(look.color));
  // The soft wheel's 100 gets one coin, its 250 two and the mega wheel's 1500 three. The row is
  // centered, so two coins lie at x = ±0.13 and three at -0.26, 0 and 0.26.
  const int coins = look.money >= 1000 ? 3 : look.money >= 150 ? 2 : 1;
  for (int coin = 0; coin < coins; ++coin) {
    const float x = 0.26f * (static_cast<float>(coin) - static_cast<float>(coins - 1) / 2);
    GameObject& object = view.AddChild("Coin", {x, -0.55f, 0});
    object.Add<ShapeRenderer>(Shape::Circle(0.42f), Color::Hex(0x7A4A10)).SetOrder(coin + 1);
    object.Add<SpriteRenderer>("ui/coin", Vec2(0.8f)).SetOrder(coin + 1);
  }
  return view;
}

Slice& AddSlice(GameObject& disc, int index, const SliceLook& look, bool isMain) {
  // The mesh is made for the top of the wheel, so each slice is moved and turned by the same
  // angle. Slice 0 gets 30 degrees, which kBaseAngle cancels to bring it under the pointer; slice
  // 1 gets -30, one place clockwise.
  const float degrees = -kBaseAngle - kSliceAngle * static_cast<float>(index);
  GameObject& slice = disc.AddChild("Slice" + std::to_string(index), {kSliceCenter * UnitVector(90 + degrees), 0});
  slice.SetLocalEuler(kForward * degrees);
  slice.Add<MeshRenderer>(SliceMesh(), look.color);
  GameObject& money = AddMoneyView(slice, look);
  // The slice component comes last because it needs its object already in place.
  if (!isMain) return slice.Add<Slice>(look.money);

  GameObject& itemHolder = slice.AddChild("ItemHolder", {0, 0.1f, kPrintZ - 0.3f});
  itemHolder.SetLocalScale(1.5f);
  return slice.Add<MainSlice>(look.money, money, itemHolder);
}

GameObject& AddCelebration(GameObject& canvas) {
  ParticleSystem& confetti = kit::Confetti(canvas);
  // With this set, switching the object on is all that Wheel::Celebrate has to do to start the
  // confetti.
  confetti.settings.playsOnEnable = true;
  confetti.Object().SetActive(false);
  return confetti.Object().Add<Particles>().Object();
}

WheelParts AddParts(GameObject& root, GameObject& canvas, const WheelLook& look, bool hasMainSlice) {
  GameObject& rays = root.AddChild("Rays", kForward * 3.0f);
  rays.Add<MeshRenderer>(RaysMesh(look.rays, kInk)).SetLit(false);
  Tween::RotateBy(rays, kForward, -360, kRaysTurnTime).Loop().Unscaled();
  root.AddChild("Title", kUp * kTitleY).Add<WorldText>(look.title, 0.8f, look.titleColor);

  GameObject& body = root.AddChild("Body");
  body.SetLocalEuler(kTilt);
  body.Add<MeshRenderer>(FrameMesh(look.rim)).SetGloss(0.85f);
  // The tip hangs 1.2 below the origin, at a height of 2.9. The pegs pass the top at 3.25, so the
  // pointer overlaps their path.
  GameObject& pointer = body.AddChild("Pointer", {0, kRimRadius + 0.3f, -0.6f});
  pointer.Add<MeshRenderer>(PointerMesh()).SetGloss(0.7f);
  GameObject& disc = body.AddChild("Disc");
  disc.Add<MeshRenderer>(PegsMesh(), kChalk).SetGloss(0.7f);

  WheelParts parts{disc, pointer, AddCelebration(canvas), {}};
  for (size_t i = 0; i < parts.slices.size(); ++i) {
    parts.slices[i] = &AddSlice(disc, static_cast<int>(i), look.slices[i], hasMainSlice && i == 0);
  }
  return parts;
}

Shape Sparkle() {
  std::vector<Vec2> corners;
  // Long and short corners alternate every 45 degrees, which gives a star with four points.
  for (int i = 0; i < 8; ++i) corners.push_back((i % 2 ? 0.14f : 0.7f) * UnitVector(45.0f * static_cast<float>(i)));
  return Shape::Polygon(std::move(corners));
}

/// Glints that come and go around the rim, one after another.
Animator& AddShine(GameObject& root) {
  constexpr float kGlintTime = 0.8f;
  constexpr float kAngles[] = {140, -35, 50, 215, 5};
  auto& animator = root.Add<Animator>().Unscaled().SetDefaultClip(RewardedWheel::kShineClip);
  AnimationClip& clip = animator.AddClip(RewardedWheel::kShineClip, kShineTime);
  clip.Loop().SpeedFrom(RewardedWheel::kShineSpeed);
  float start = 0;
  for (const float degrees : kAngles) {
    GameObject& glint = root.AddChild("Glint", {(kRimRadius - 0.2f) * UnitVector(degrees), -2});
    glint.Add<ShapeRenderer>(Sparkle(), kWhite).SetOrder(10);
    clip.Scale(glint, {{start, 0}, {start + kGlintTime / 2, 1}, {start + kGlintTime, 0}});
    // Spreads the starts so that the last glint ends with the clip: steps of 0.4 put them at 0,
    // 0.4, 0.8, 1.2 and 1.6, and 1.6 + 0.8 is 2.4. Every glint begins at scale 0, so a clip held
    // at its start shows none.
    start += (kShineTime - kGlintTime) / (std::size(kAngles) - 1);
  }
  return animator;
}

}  // namespace

Wheel& AddSoftWheel(GameObject& world, GameObject& canvas, const WheelLook& look) {
  GameObject& root = world.AddChild(look.name, kPosition);
  return root.Add<Wheel>(AddParts(root, canvas, look, false));
}

RewardedWheel& AddMegaWheel(GameObject& world, GameObject& canvas, const WheelLook& look) {
  GameObject& root = world.AddChild(look.name, kPosition);
  // A statement of its own, since C++ does not fix the order in which arguments are evaluated and
  // the search for the MainSlice below needs the slices to exist. Passing true is what guarantees
  // that there is one to dereference.
  const WheelParts parts = AddParts(root, canvas, look, true);
  return root.Add<RewardedWheel>(parts, *root.GetInChildren<MainSlice>(), AddShine(root));
}

}  // namespace zv::wheel
