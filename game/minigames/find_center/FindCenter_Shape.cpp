/*
 * Keeps a figure gliding in straight legs, each begun by the end of the one before, until Stop
 * cancels the current leg and so breaks the chain.
 */
#include "game/minigames/find_center/FindCenter_Shape.h"

#include "engine/core/Random.h"

namespace zv::find_center {
namespace {

constexpr float kSpeedGainPerLeg = 5;

}  // namespace

void FindCenter_Shape::Init() {
  const GameObject* chosen = _shapes[Random::Int(0, static_cast<int>(_shapes.size()))];
  for (GameObject* shape : _shapes) shape->SetActive(shape == chosen);
  Move();
  Launched.Raise();
}

void FindCenter_Shape::Stop() {
  _leg.Cancel();
  Stopped.Raise();
}

void FindCenter_Shape::Move() {
  using enum POS;
  // Rows follow the order of POS, and each leaves out its own wall, so a leg never ends on the
  // wall reached last.
  constexpr POS kOtherWalls[4][3] = {{Left, Up, Down}, {Down, Up, Right}, {Left, Right, Down}, {Left, Up, Right}};
  const POS wall = kOtherWalls[static_cast<int>(_position)][Random::Int(0, 3)];
  _speed += kSpeedGainPerLeg;

  const Vec2 target = PickPointAt(wall);
  // Dividing by the speed keeps the pace even whatever the length: 500 units at 250 take 2 s.
  _leg = Tween::MoveLocal(Object(), {target, 0}, glm::distance(Center(), target) / _speed).OnComplete([this, wall] {
    _position = wall;
    Move();
  });
}

Vec2 FindCenter_Shape::PickPointAt(POS wall) const {
  const Vec2 low = _board.Bounds().min + kRadius;
  const Vec2 high = _board.Bounds().max - kRadius;
  if (wall == POS::Left || wall == POS::Right) return {wall == POS::Left ? low.x : high.x, Random::Real(low.y, high.y)};
  return {Random::Real(low.x, high.x), wall == POS::Down ? low.y : high.y};
}

}  // namespace zv::find_center
