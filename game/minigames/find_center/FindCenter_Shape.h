#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/ui/Rect.h"

namespace zv::find_center {

/// A figure that glides from wall to wall of the board, a little faster on every leg.
class FindCenter_Shape : public Component {
 public:
  /// How near its centre comes to a wall.
  static constexpr float kRadius = 175;

  Event<> Launched;
  Event<> Stopped;

  /// `shapes` are its alternative looks, all inactive; `speed` is in screen units a second.
  FindCenter_Shape(const Rect& board, std::vector<GameObject*> shapes, float speed)
      : _board(board), _shapes(std::move(shapes)), _speed(speed) {}

  /// Takes on one of its looks at random and sets off.
  void Init();
  void Stop();
  bool IsMoving() const { return _leg.IsActive(); }
  Vec2 Center() const { return Object().LocalPosition(); }

 private:
  enum class POS { Right, Left, Up, Down };

  void Move();
  Vec2 PickPointAt(POS wall) const;

  const Rect& _board;
  std::vector<GameObject*> _shapes;
  float _speed;
  POS _position = POS::Right;  ///< The wall reached last.
  Tween _leg;
};

}  // namespace zv::find_center
