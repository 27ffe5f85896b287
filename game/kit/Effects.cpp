/*
 * Makes each effect a new child of the given parent, out of a renderer or a particle system.
 * Burst, Ripple and FloatingText get theirs from ShortLived, which also schedules its destruction,
 * so the caller has nothing to keep or clean up. Confetti and Spotlight get no such timer: the
 * cannon is returned for the caller to play, and the light stays with its parent.
 */
#include "game/kit/Effects.h"

#include "engine/core/Screen.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Rect.h"
#include "game/kit/Motion.h"

namespace zv::kit {
namespace {

constexpr int kAboveTheScene = 100;
constexpr int kBehindTheScene = -100;

// `seconds` must cover the whole animation, since the object is destroyed then, whatever is still
// running on it.
GameObject& ShortLived(GameObject& parent, std::string name, Vec3 at, float seconds) {
  GameObject& object = parent.AddChild(std::move(name), at);
  Tween::DelayedCall(object, seconds, [&object] { object.Destroy(); });
  return object;
}

}  // namespace

void Burst(GameObject& parent, Vec3 at, Color color, float radius, int count) {
  // Speeds and sizes grow with the radius but lifetimes do not, so a large burst takes as long as
  // a small one. At radius 2 the sparks start at 6 to 14 units a second.
  const ParticleSettings sparks{.burst = count,
                                .lifetime = {0.3f, 0.55f},
                                .speed = {3 * radius, 7 * radius},
                                .size = {0.1f * radius, 0.22f * radius},
                                .drag = 6,
                                .colors = {color, color, color.Lighter(0.5f)},
                                .endScale = 0};
  ShortLived(parent, "Burst", at, sparks.lifetime.max).Add<ParticleSystem>(sparks).SetOrder(kAboveTheScene).Play();
}

void Ripple(GameObject& parent, Vec3 at, Color color, float radius) {
  constexpr float kSeconds = 0.45f;
  GameObject& ring = ShortLived(parent, "Ripple", at, kSeconds);
  ring.Add<ShapeRenderer>(Shape::Ring(radius, 0.07f * radius), color).SetOrder(kAboveTheScene);
  // The ring is built at its final radius and scaled up from a fifth, so its line thickens as it
  // grows.
  ring.SetLocalScale(0.2f);
  Tween::Scale(ring, 1, kSeconds).SetEase(Ease::OutCubic);
  // The fade starts slowly while the growth starts fast, so the ring is still visible when it
  // nears full size.
  Tween::Fade(ring, 0, kSeconds).SetEase(Ease::InQuad);
}

void FloatingText(GameObject& parent, Vec3 at, std::string text, Color color, float size) {
  constexpr float kSeconds = 0.8f;
  GameObject& label = ShortLived(parent, "FloatingText", at, kSeconds);
  label.Add<WorldText>(std::move(text), size, color).SetOrder(kAboveTheScene);
  PopIn(label, 0.18f);
  // The pop works on the scale, this on the position and the fade on the opacity, so the three can
  // overlap. A text of size 0.5 rises by 0.7.
  Tween::MoveLocalY(label, at.y + 1.4f * size, kSeconds).SetEase(Ease::OutQuad);
  Tween::Fade(label, 0, kSeconds).SetEase(Ease::InCubic);
}

ParticleSystem& Confetti(GameObject& canvas) {
  const ParticleSettings confetti{.burst = 70,
                                  .rate = 60,
                                  .duration = 0.7f,
                                  .usesUnscaledTime = true,
                                  .area = {Screen::kWidth, 60, 0},
                                  .direction = -kUp,
                                  .spread = 50,
                                  .lifetime = {1.6f, 2.6f},
                                  .speed = {300, 1500},
                                  .size = {24, 38},
                                  .spin = {-300, 300},
                                  .gravity = {0, -700, 0},
                                  .drag = 2.2f,
                                  .colors = {kMint, kLilac, kAmber, kCoral, kSky},
                                  .look = ParticleLook::Confetti};
  // 50 above the canvas's top edge, so the pieces come into view from outside.
  return ui::Node(canvas, "Confetti", Place::Top({0, 50}, {0, 0})).Add<ParticleSystem>(confetti);
}

void Spotlight(GameObject& parent, Vec3 at, Color color, float radius) {
  auto& light = parent.AddChild("Spotlight", at).Add<ShapeRenderer>(Shape::Circle(radius / 2), color);
  light.SetSoftness(radius).SetOrder(kBehindTheScene);
}

}  // namespace zv::kit
