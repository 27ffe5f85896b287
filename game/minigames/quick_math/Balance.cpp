/*
 * Builds a balance from a stand, a beam and two pans hung on the beam, and tips it by animating a
 * single angle. Each step of the animation goes through SetAngle, which stores the angle, so a new
 * tip can start from wherever the beam is.
 */
#include "game/minigames/quick_math/Balance.h"

#include "engine/animation/Tween.h"
#include "game/kit/Widgets.h"

namespace zv::quick_math {
namespace {

constexpr float kTipTime = 0.5f;

/// A pan hangs from its hook, so that it stays upright however the beam leans.
GameObject& AddPan(GameObject& beam, float x, float width) {
  GameObject& hook = ui::Node(beam, "Hook", Place::Center({x, 0}, {0, 0}));
  const Vec2 size(width, width * 240 / 260);
  // The pan's top edge lies a twentieth of its height above the hook: a pan 240 high is centred
  // 108 below it and reaches 12 above.
  kit::Picture(hook, "Pan", Place::Center({0, -size.y / 2 + 0.05f * size.y}, size), "quick_math/pan");
  return hook;
}

}  // namespace

Balance& Balance::AddTo(GameObject& parent, Vec2 at, float width) {
  GameObject& root = ui::Node(parent, "Balance", Place::Center(at, {width, width * 0.6f}));
  const float standHeight = width * 0.5f;
  // The stand's top meets the beam's centre line, both at 20: for a width of 720 it is 360 high
  // and centred at -160.
  kit::Picture(root, "Stand", Place::Center({0, -standHeight / 2 + 20}, {standHeight * 2 / 3, standHeight}),
               "quick_math/stand");
  GameObject& beam =
      kit::Picture(root, "Beam", Place::Center({0, 20}, {width, width * 96 / 720}), "quick_math/beam").Object();
  // Slightly short of half the width, so that the hooks sit just inside the ends of the beam.
  const float reach = width * 0.458f;
  GameObject& left = AddPan(beam, -reach, width * 0.36f);
  GameObject& right = AddPan(beam, reach, width * 0.36f);
  return root.Add<Balance>(beam, left, right);
}

void Balance::TipTo(float degrees) {
  // A tip still under way is cancelled, or two animations would set the angle by turns.
  Tween::Cancel(_beam);
  Tween::Value(_beam, _angle, degrees, kTipTime, [this](float angle) { SetAngle(angle); }).SetEase(Ease::OutBack);
}

void Balance::SetAngle(float degrees) {
  _angle = degrees;
  _beam.SetLocalEuler({0, 0, degrees});
  // The hooks are children of the beam and turn with it; the opposite angle cancels that, so at 11
  // degrees each pan gets -11 and hangs straight.
  _leftPan.SetLocalEuler({0, 0, -degrees});
  _rightPan.SetLocalEuler({0, 0, -degrees});
}

}  // namespace zv::quick_math
