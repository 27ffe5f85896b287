#include "game/minigames/tap_tap/Arcade.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "game/kit/Widgets.h"

namespace zv::tap_tap {
namespace {

constexpr int kBulbs = 28;
constexpr float kBulbSide = 40;
constexpr Color kBulbColors[] = {kCoral, kAmber, kMint, kSky};
constexpr float kDim = 0.3f;
/// How long a bulb glows after a tap, and the pace of the chase before a try.
constexpr float kGlowTime = 0.45f;
constexpr float kAttractStep = 0.11f;
constexpr int kBlinks = 3;
constexpr float kBlinkTime = 0.16f;

/// The floor line, from the bottom of the content area: the button stands just in front of it.
constexpr float kHorizon = 740;

Color BulbColor(size_t index) { return kBulbColors[index % std::size(kBulbColors)]; }

}  // namespace

void BuildArcade(GameObject& content) {
  kit::Picture(content, "Floor", Place::Bottom({0, kHorizon / 2}, {1080, kHorizon}), "tap_tap/floor");
  kit::Picture(content, "Wall", Place::Bottom({0, kHorizon + 380}, {1080, 760}), "tap_tap/arcade");
}

Marquee& Marquee::AddTo(GameObject& parent, Vec2 centre, Vec2 radii) {
  GameObject& ring = ui::Node(parent, "Marquee", Place::Center(centre, 2.0f * radii));
  std::vector<GameObject*> bulbs;
  for (int i = 0; i < kBulbs; ++i) {
    // From the front, round to the left, so that the chase runs towards the player's right hand.
    const float angle = -kPi / 2 - 2 * kPi * static_cast<float>(i) / kBulbs;
    const Vec2 at{radii.x * std::cos(angle), radii.y * std::sin(angle)};
    GameObject& bulb = ui::Node(ring, "Bulb", Place::Center(at, Vec2(kBulbSide)));
    bulb.Add<Image>(BulbColor(i).WithAlpha(kDim)).SetCircle();
    bulbs.push_back(&bulb);
  }
  return ring.Add<Marquee>(std::move(bulbs));
}

void Marquee::Attract() {
  Tween::Cancel(Object());
  Light(static_cast<size_t>(_chase++) % _bulbs.size(), 4 * kAttractStep);
  Tween::DelayedCall(Object(), kAttractStep, [this] { Attract(); });
}

void Marquee::Counted(int count) {
  Tween::Cancel(Object());
  Light(static_cast<size_t>(count) % _bulbs.size(), kGlowTime);
}

void Marquee::Blink() {
  Tween::Cancel(Object());
  for (int blink = 0; blink < kBlinks; ++blink) {
    Tween::DelayedCall(Object(), 2 * kBlinkTime * static_cast<float>(blink), [this] {
      for (size_t index = 0; index < _bulbs.size(); ++index) Light(index, kBlinkTime);
    });
  }
  Tween::DelayedCall(Object(), 2 * kBlinkTime * kBlinks + kGlowTime, [this] { Attract(); });
}

void Marquee::Light(size_t index, float seconds) {
  GameObject& bulb = *_bulbs[index];
  const Color color = BulbColor(index);
  Image& image = *bulb.Get<Image>();
  Tween::Cancel(bulb);
  bulb.SetLocalScale(1.35f);
  Tween::Scale(bulb, 1, seconds).SetEase(Ease::OutQuad);
  Tween::Value(bulb, 1, kDim, seconds, [&image, color](float alpha) {
    image.SetColor(color.WithAlpha(alpha));
  }).SetEase(Ease::InQuad);
}

}  // namespace zv::tap_tap
