/*
 * Runs the tray and its supply of balls. The first touch releases the ball that Init hung and
 * starts the clock; from then on NewObj reschedules itself through delayed calls on this object,
 * which EndLevel cancels together. _lastObject links the hanging of a ball to its later release.
 * For a continue, ReadyForContinue hangs a new set and the next touch releases it.
 */
#include "game/minigames/balance_it/BalanceIt_BalanceObject.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "game/minigames/balance_it/BalanceIt_Markers.h"

namespace zv::balance_it {
namespace {

/// The limit of the tray's x in its parent, and of where a ball may hang.
constexpr float kClampX = 5;
/// World units a screen unit of drag.
constexpr float kMoveStep = 0.015f;
/// The share of the way to where the drag points that the tray goes at each step of it.
constexpr float kFollow = 0.35f;
constexpr float kHangHeight = 4;
// Must stay below kBallEvery: the delayed release reads _lastObject when it fires, so a longer
// wait would find the next ball there and leave the earlier one hanging. With 1 and 3, a ball hung
// at 3 s falls at 4 s, and the next is hung at 6 s.
constexpr float kHangTime = 1;
constexpr float kBallEvery = 3;

}  // namespace

BalanceIt_BalanceObject::BalanceIt_BalanceObject(BalanceIt_InputHandler& input, Body3D& body, kit::LiveSeconds& clock,
                                                 BallMaker makeBall)
    : _inputHandler(input), _body(body), _clock(clock), _makeBall(std::move(makeBall)) {}

void BalanceIt_BalanceObject::Init() {
  _pos = Object().LocalPosition();
  _inputHandler.OnDrag.Add(this, &BalanceIt_BalanceObject::Move);
  _inputHandler.OnSelect.Add(this, &BalanceIt_BalanceObject::StartGame);
  NewObj(true);
}

void BalanceIt_BalanceObject::NewObj(bool start) {
  ++_ballCount;
  _lastObject = &MakeBall();
  // The opening ball gets no timers: it waits for StartGame, which releases it and schedules the
  // second.
  if (start) return;
  Tween::DelayedCall(Object(), kHangTime, [this] {
    if (_lastObject) Release(*_lastObject);
  });
  Tween::DelayedCall(Object(), kBallEvery, [this] { NewObj(false); });
}

Body3D& BalanceIt_BalanceObject::MakeBall() {
  return _makeBall(*Object().Parent(), {Random::Real(-kClampX, kClampX), kHangHeight, 0}, _ballCount);
}

void BalanceIt_BalanceObject::Release(Body3D& ball) {
  ball.SetKinematic(false);
  BallReleased.Raise(ball);
}

void BalanceIt_BalanceObject::StartGame() {
  _inputHandler.OnSelect.Remove(this, &BalanceIt_BalanceObject::StartGame);
  _activeObjects.push_back(_lastObject);
  if (_lastObject) Release(*_lastObject);
  _clock.Run();
  Tween::DelayedCall(Object(), kBallEvery, [this] { NewObj(false); });
  Started.Raise();
}

void BalanceIt_BalanceObject::EndLevel() {
  _inputHandler.OnDrag.Remove(this, &BalanceIt_BalanceObject::Move);
  _clock.Stop();
  Tween::Cancel(Object());
}

void BalanceIt_BalanceObject::ReadyForContinue() {
  for (BalanceIt_Sphere* ball : Object().Parent()->GetAllInChildren<BalanceIt_Sphere>()) ball->Object().Destroy();
  _continueBalls.clear();
  // MakeBall leaves _ballCount alone, so a run that had hung 4 balls gets 4 back.
  for (int i = 0; i < _ballCount; ++i) _continueBalls.push_back(&MakeBall());
  _inputHandler.OnSelect.Add(this, &BalanceIt_BalanceObject::StartGameSecondChance);
  _inputHandler.OnDrag.Add(this, &BalanceIt_BalanceObject::Move);
}

void BalanceIt_BalanceObject::StartGameSecondChance() {
  _clock.Resume();
  _inputHandler.OnSelect.Remove(this, &BalanceIt_BalanceObject::StartGameSecondChance);
  _activeObjects = _continueBalls;
  for (const Ref<Body3D>& ball : _activeObjects) {
    if (ball) Release(*ball);
  }
  Resumed.Raise();
}

void BalanceIt_BalanceObject::Move(const PointerEvent& event) {
  // From x 0, a drag of 100 aims at 1.5 and moves the tray 0.525. From x 4, a drag of 200 aims at
  // 7, is clamped to 5 and moves it 0.35.
  const float target = std::clamp(_pos.x + event.delta.x * kMoveStep, -kClampX, kClampX);
  _pos.x += (target - _pos.x) * kFollow;
  const GameObject* parent = Object().Parent();
  _body.MovePosition(parent ? parent->TransformPoint(_pos) : _pos);
}

}  // namespace zv::balance_it
