/*
 * Animates a solid button that pops open, follows the press and stays sunk once clicked. The clips
 * scale the whole object, while Sink moves only the cap. _enabled gates both SetHeld and
 * ButtonClicked, so the release that follows a click cannot lift the cap again.
 */
#include "game/microgames/wheel/Wheel3DButton.h"

#include "engine/animation/Animator.h"

namespace zv::wheel {
namespace {

constexpr Vec3 kSunk{0, -0.13f, 0.2f};
constexpr float kOpenTime = 0.4f;
constexpr float kCloseTime = 0.3f;

}  // namespace

Wheel3DButton::Wheel3DButton(GameObject& cap) : _cap(cap), _animator(Object().Add<Animator>().Unscaled()) {
  _animator.AddClip("Open", kOpenTime).Scale(Object(), {{0, 0}, {kOpenTime, 1, Ease::OutBack}});
  _animator.AddClip("Spin", 0.2f)
      .Scale(Object(), {{0, 1}, {0.1f, 0.95f}, {0.2f, 1}})
      .Value(cap, {{0, 1}}, [this](float depth) { Sink(depth); });
  _animator.AddClip("Close", kCloseTime)
      .Scale(Object(), {{0, 1}, {kCloseTime, 0, Ease::InBack}})
      .EventAt(kCloseTime, "Closed");
  // The handler takes no event name and hides the object at whatever event a clip raises, so an
  // event added to another clip would hide it too.
  _animator.EventReached.Add(this, [this] { Object().SetActive(false); });
  Object().SetActive(false);
}

void Wheel3DButton::Initialize() {
  Object().SetActive(true);
  _enabled = true;
  _animator.SetTrigger("Open");
}

void Wheel3DButton::Deactivate() {
  _enabled = false;
  _animator.SetTrigger("Close");
}

void Wheel3DButton::SetHeld(bool isHeld) {
  if (_enabled) Sink(isHeld ? 1 : 0);
}

void Wheel3DButton::ButtonClicked() {
  if (std::exchange(_enabled, false)) _animator.SetTrigger("Spin");
}

void Wheel3DButton::Sink(float depth) { _cap.SetLocalPosition(kSunk * depth); }

}  // namespace zv::wheel
