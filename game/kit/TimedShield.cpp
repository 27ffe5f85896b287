/*
 * Builds a translucent sphere with a rim and sparkles, hidden at first, and leads it through its
 * life by tweens and delayed calls bound to the bubble. Raise shows it, Count schedules the
 * blinking and then Lower, and Lower hides it and reports the end. As the timing hangs on that one
 * object, cancelling its tweens drops whatever is left of a round.
 */
#include "game/kit/TimedShield.h"

#include "engine/animation/Tween.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"

namespace zv::kit {
namespace {

constexpr int kBlinks = 5;
constexpr float kGrowTime = 0.25f;

}  // namespace

TimedShield& TimedShield::AddTo(GameObject& wearer, float radius, Vec3 center, Color color) {
  GameObject& bubble = wearer.AddChild("Shield", center);
  bubble.Add<MeshRenderer>(Mesh::Sphere(radius, 24).Painted(color.Lighter(0.45f), color), kWhite.WithAlpha(0.35f))
      .SetGloss(1);
  bubble.AddChild("Rim")
      .Add<MeshRenderer>(Mesh::Torus(radius, 0.035f).Painted(kChalk).Placed(Vec3(0), {-90, 0, 0}))
      .SetLit(false);
  const ParticleSettings sparkles{.rate = 10,
                                  .loops = true,
                                  .playsOnEnable = true,
                                  .area = Vec3(1.6f * radius),
                                  .lifetime = {0.4f, 0.8f},
                                  .speed = {0.1f, 0.3f},
                                  .size = {0.05f, 0.11f},
                                  .colors = {kChalk, color.Lighter(0.4f)},
                                  .look = ParticleLook::Glow};
  bubble.AddChild("Sparkles").Add<ParticleSystem>(sparkles);
  bubble.SetActive(false);
  return bubble.Add<TimedShield>();
}

void TimedShield::Raise() {
  GameObject& bubble = Object();
  // A count left from an earlier raise would otherwise lower the new shield too soon.
  Tween::Cancel(bubble);
  _isUp = true;
  bubble.SetActive(true);
  // An interrupted blink may have left the opacity anywhere between 0.2 and 1.
  bubble.SetOpacity(1);
  bubble.SetLocalScale(0);
  Tween::Scale(bubble, 1, kGrowTime).SetEase(Ease::OutBack);
}

void TimedShield::Count() {
  if (!_isUp) return;
  GameObject& bubble = Object();
  Tween::DelayedCall(bubble, kWholeSeconds, [this, &bubble] {
    Closing.Raise();
    // One fade lasts 1 / 5 / 2 = 0.1 seconds, so five blinks, down and back, fill the closing
    // second.
    Tween::Fade(bubble, 0.2f, kClosingSeconds / kBlinks / 2).SetEase(Ease::InOutSine).PingPong(kBlinks);
    Tween::DelayedCall(bubble, kClosingSeconds, [this] { Lower(); });
  });
}

void TimedShield::Lower() {
  Tween::Cancel(Object());
  _isUp = false;
  Object().SetActive(false);
  // Raised last, so that a handler finds IsUp() false and can raise the shield again without this
  // method undoing it.
  Ended.Raise();
}

}  // namespace zv::kit
