#include "game/kit/TimedShield.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "game/kit/Motion.h"

namespace zv::kit {
namespace {

constexpr int kBlinks = 5;

}  // namespace

TimedShield& TimedShield::AddTo(GameObject& holder, float radius, Color color) {
  GameObject& bubble = holder.AddChild("Shield");
  GameObject& look = bubble.AddChild("Look");
  look.Add<ShapeRenderer>(Shape::Circle(radius), color.WithAlpha(0.22f)).SetOrder(20);
  look.AddChild("Rim").Add<ShapeRenderer>(Shape::Ring(radius, radius * 0.12f), color).SetOrder(21);
  look.AddChild("Gleam", {-radius * 0.38f, radius * 0.38f, 0})
      .Add<ShapeRenderer>(Shape::Circle(radius * 0.16f), kWhite.WithAlpha(0.7f))
      .SetOrder(22);

  auto& animator = bubble.Add<Animator>();
  animator.AddClip("Up", 1.2f).Opacity(look, {{0, 1}}).Scale(look, {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}).Loop();
  AnimationClip& ending = animator.AddClip("End", kEndingSeconds).On("End");
  AnimationClip::Keys blink;
  for (int i = 0; i <= 2 * kBlinks; ++i) blink.push_back({kEndingSeconds * i / (2 * kBlinks), i % 2 ? 0.25f : 1.0f});
  ending.Opacity(look, blink);
  animator.SetDefaultClip("Up");
  bubble.SetActive(false);
  return holder.Add<TimedShield>(bubble, holder.AddChild("ShieldTimer"), animator);
}

void TimedShield::Raise() {
  if (_isUp) return;
  _isUp = true;
  PopIn(_bubble);
  Raised.Raise();
}

void TimedShield::Run() {
  if (!_isUp || _isRunning) return;
  _isRunning = true;
  Tween::DelayedCall(_timer, kSteadySeconds, [this] { _animator.SetTrigger("End"); });
  Tween::DelayedCall(_timer, kSteadySeconds + kEndingSeconds, [this] { Drop(); });
}

void TimedShield::Drop() {
  Tween::Cancel(_timer);
  if (!_isUp) return;
  _isUp = false;
  _isRunning = false;
  PopOut(_bubble);
  Dropped.Raise();
}

}  // namespace zv::kit
