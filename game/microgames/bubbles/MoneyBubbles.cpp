/*
 * Builds one floating balloon overlay for each row of a table: a skin with a play mark, and a
 * string carrying a tag with a money sprite and an amount. AddMoneyBubbles makes the overlay and
 * its inactive element and hands the element a builder; BuildBalloon runs when that builder is
 * called. The root keeps the collider, the amount and the animator, while the clips and tweens
 * move only the children, so the touch sphere keeps its size through every squash and pop.
 */
#include "game/microgames/bubbles/MoneyBubbles.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/flat/LineRenderer.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/BalloonMesh.h"
#include "game/kit/Effects.h"
#include "game/microgames/bubbles/Floating3DRewardedMoneyBubbleUIElement.h"
#include "game/screens/floating/Floating3DItemOverlayUI.h"

namespace zv::bubbles {
namespace {

constexpr float kSpeed = 1.3f;
constexpr float kBalloonY = 0.7f;  ///< Above the middle of balloon and load together.
constexpr float kStringLength = 0.55f;
constexpr float kTouchRadius = 1.5f;
constexpr float kPopTime = 0.7f;

struct Look {
  OverlayTypes overlay;
  const char* name;
  const char* money;
  Color color;
};

// AddMoneyBubbles makes one overlay per row, so a further kind of balloon needs only a further
// row.
constexpr Look kLooks[] = {
    {OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI, "CoinBubble", "ui/coin", Color::Hex(0xFF4F6E)},
    {OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI, "GemBubble", "ui/gem", Color::Hex(0x7C5CFF)},
};

void AddSkin(GameObject& skin, Color color) {
  skin.Add<MeshRenderer>(kit::BalloonMesh(), color).SetGloss(0.9f);
  // As a child of the skin, the mark squashes and bursts with it.
  GameObject& mark = skin.AddChild("VideoMark", {0, -0.05f, -1});
  mark.Add<ShapeRenderer>(Shape::Rectangle({0.9f, 0.66f}, 0.18f), kChalk);
  mark.Add<ShapeRenderer>(Shape::Polygon({{-0.13f, -0.19f}, {0.21f, 0}, {-0.13f, 0.19f}}), color.Darker(0.2f));
}

/// The string and what hangs from it, about the knot.
void AddLoad(GameObject& load, const char* money, int amount) {
  std::vector<Vec2> string;
  // The step 0.125 is exact in binary, so t reaches 1 without rounding and gives nine points. x
  // makes one full sine swing while y falls steadily: t = 0.25 gives (0.06, -0.1375), and t = 1
  // ends at (0, -0.55).
  for (float t = 0; t <= 1; t += 0.125f) string.emplace_back(0.06f * std::sin(2 * kPi * t), -kStringLength * t);
  load.Add<LineRenderer>(0.085f, kInk).SetPoints(string);
  load.Add<LineRenderer>(0.04f, kChalk).SetPoints(string);

  GameObject& tag = load.AddChild("Tag", {0, -kStringLength - 0.2f, -0.1f});
  tag.Add<ShapeRenderer>(Shape::Rectangle({2.16f, 0.86f}, 0.43f), kChalk);
  tag.Add<ShapeRenderer>(Shape::Rectangle({2.06f, 0.76f}, 0.38f), kInk);
  tag.AddChild("Money", {-0.68f, 0, -0.1f}).Add<SpriteRenderer>(money, Vec2(0.98f, 0));
  tag.AddChild("Amount", {0.36f, 0, -0.1f}).Add<WorldText>(std::to_string(amount), 0.5f, kChalk);
}

void Animate(GameObject& root, GameObject& body, GameObject& skin, GameObject& load, Color color) {
  auto& animator = root.Add<Animator>().Unscaled().SetDefaultClip("Appear");
  // What the width loses the height gains: by = -0.12 gives a scale of (0.88, 1.12, 1).
  const auto squash = [&skin](float by) { skin.SetLocalScale({1 + by, 1 - by, 1}); };
  // The burst runs long after Animate has returned, so the colour, a parameter, is copied; root is
  // a scene object and is held by reference.
  const auto burst = [&root, color] {
    SoundManager::PlayOneShot(SoundTypes::FindCenter_Pop);
    kit::Burst(root, kUp * kBalloonY, color, 2.2f, 26);
    kit::Ripple(root, kUp * kBalloonY, kChalk, 1.8f);
  };
  animator.AddClip("Appear", 0.4f).Scale(body, {{0, 0}, {0.4f, 1, Ease::OutBack}});
  // The body is put at full scale first, since a hit may come while Appear is still growing it.
  animator.AddClip("Hit", 0.6f)
      .Scale(body, {{0, 1}})
      .Value(skin, {{0, 0}, {0.1f, -0.12f}, {0.28f, 0.08f}, {0.45f, -0.03f}, {0.6f, 0}}, squash);
  // The skin swells to 1.35 at 0.14 s, where the burst fires, and is gone by 0.16 s. The load
  // keeps its size until then, swells, and shrinks away by 0.6 s, so that nothing is left to see
  // when "Popped" is raised at 0.7 s.
  animator.AddClip("Pop", kPopTime)
      .Scale(skin, {{0, 1}, {0.14f, 1.35f, Ease::OutQuad}, {0.16f, 0}})
      .Scale(load, {{0.16f, 1}, {0.3f, 1.25f}, {0.6f, 0, Ease::InBack}})
      .CallAt(0.14f, burst)
      .EventAt(kPopTime, "Popped");

  // These are the starting ends of the swings below: the body goes from -6 to 6 degrees, the load
  // from 9 to -9. The load hangs in the body, so its swing adds to the body's, and the unequal
  // times of 1.7 s and 1.3 s keep the two from moving in step.
  body.SetLocalEuler({0, 0, -6});
  load.SetLocalEuler({0, 0, 9});
  Tween::RotateBy(body, kForward, 12, 1.7f).SetEase(Ease::InOutSine).PingPong().Unscaled();
  Tween::RotateBy(load, kForward, -18, 1.3f).SetEase(Ease::InOutSine).PingPong().Unscaled();
}

MoneyBubbleAmountHolder& BuildBalloon(GameObject& root, const Look& look) {
  // The holder comes first because AddLoad reads its RewardAmount. The tag turns that number into
  // text once, here, so a later change of the amount does not reach it.
  auto& holder = root.Add<MoneyBubbleAmountHolder>();
  root.Add<Collider3D>(ColliderShape::Sphere(kTouchRadius)).SetTrigger();
  GameObject& body = root.AddChild("Body", kUp * kBalloonY);
  GameObject& skin = body.AddChild("Skin");
  GameObject& load = body.AddChild("Load", kUp * kit::kKnotY);
  AddSkin(skin, look.color);
  AddLoad(load, look.money, holder.RewardAmount);
  Animate(root, body, skin, load, look.color);
  return holder;
}

}  // namespace

void AddMoneyBubbles(GameObject& plane) {
  for (const Look& look : kLooks) {
    GameObject& overlay = plane.AddChild(look.name);
    overlay.Add<Floating3DItemOverlayUI>(look.overlay);
    GameObject& element = overlay.AddChild("Element");
    element.SetActive(false);
    // The builder outlives the loop, which is sound because look refers to an element of kLooks, a
    // constant with static lifetime, and not to a copy.
    const auto build = [&look](GameObject& root) -> MoneyBubbleAmountHolder& { return BuildBalloon(root, look); };
    element.Add<Floating3DRewardedMoneyBubbleUIElement>(FloatingSettings{.speed = kSpeed, .onlyBounceFromEdges = true},
                                                        look.overlay,
                                                        Template<MoneyBubbleAmountHolder>{"Balloon", build});
  }
}

}  // namespace zv::bubbles
