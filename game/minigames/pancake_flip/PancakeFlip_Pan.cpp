/*
 * Swings a kinematic pan towards a target angle that presses and releases switch between high and
 * low, and keeps the sizzle going while anything touches it. Input only changes the target; the
 * turning itself happens in the physics step, and a contact count decides when the sound starts
 * and stops.
 */
#include "game/minigames/pancake_flip/PancakeFlip_Pan.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/framework/feedback/SoundManager.h"

namespace zv::pancake_flip {
namespace {

constexpr float kSizzleFade = 0.25f;
constexpr SoundOptions kSizzle{.pitch = 5, .loop = true};

}  // namespace

PancakeFlip_Pan::PancakeFlip_Pan(PancakeFlip_Input& input, Body3D& body, Settings settings)
    : _input(input), _body(body), _settings(settings) {
  _body.CollisionEntered.Add(this, &PancakeFlip_Pan::OnContactBegan);
  _body.CollisionExited.Add(this, &PancakeFlip_Pan::OnContactEnded);
}

void PancakeFlip_Pan::Init() {
  _input.Pressed.Add(this, &PancakeFlip_Pan::Tap);
  _input.Released.Add(this, &PancakeFlip_Pan::Release);
  Reset();
}

void PancakeFlip_Pan::Reset() {
  // Only z is driven, so x and y are taken over from the pan as it stands.
  const Vec3 euler = Object().LocalEuler();
  _targetEuler = {euler.x, euler.y, _settings.lowAngle};
  _updateON = true;
}

void PancakeFlip_Pan::Tap() {
  _targetEuler.z = _settings.highAngle;
  SoundManager::PlayOneShot(SoundTypes::FlipPancake_Flip);
}

void PancakeFlip_Pan::Release() { _targetEuler.z = _settings.lowAngle; }

void PancakeFlip_Pan::OnPhysicsStep() {
  if (!_updateON) return;
  // Each step covers a fixed share of the turn that is left, so the pan starts fast and slows as
  // it nears the target.
  const Quat turned = Lerp(Object().LocalRotation(), FromEuler(_targetEuler), Time::kPhysicsStep * _settings.lerpValue);
  const GameObject* parent = Object().Parent();
  // The turn is worked out in the parent's space, while the body is moved in world space, so the
  // parent's rotation goes in front.
  _body.MoveRotation(parent ? parent->Rotation() * turned : turned);
}

void PancakeFlip_Pan::OnDisable() {
  // Clearing the count lets the next contact start the sound again from zero.
  if (std::exchange(_contacts, 0) > 0) SoundManager::StopSound(SoundTypes::FlipPancake_Sizzle);
}

void PancakeFlip_Pan::OnContactBegan(const Collision&) {
  // Touching the bottom (0 to 1) starts the sound and touching a rim as well (1 to 2) does not
  // restart it; it fades only when the count is back at 0.
  if (_contacts++ == 0) SoundManager::PlayWithFadeIn(SoundTypes::FlipPancake_Sizzle, kSizzleFade, 1, kSizzle);
}

void PancakeFlip_Pan::OnContactEnded(const Collision&) {
  // An exit that arrives after OnDisable has cleared the count must not push it below zero, or the
  // next contact would stay silent.
  if (_contacts > 0 && --_contacts == 0) SoundManager::StopSound(SoundTypes::FlipPancake_Sizzle, kSizzleFade);
}

}  // namespace zv::pancake_flip
