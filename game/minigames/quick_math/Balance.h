#pragma once

#include "engine/scene/GameObject.h"

namespace zv::quick_math {

/// A brass balance over the two cards: it comes down on the side of the greater value.
class Balance : public Component {
 public:
  /// Adds the balance; `width` is its beam's length, in the parent's units.
  static Balance& AddTo(GameObject& parent, Vec2 at, float width);

  Balance(GameObject& beam, GameObject& leftPan, GameObject& rightPan)
      : _beam(beam), _leftPan(leftPan), _rightPan(rightPan) {}

  /// Comes down on the left or on the right, or evens out.
  void TipLeft() { TipTo(kTip); }
  void TipRight() { TipTo(-kTip); }
  void Level() { TipTo(0); }

 private:
  static constexpr float kTip = 11;

  void TipTo(float degrees);
  void SetAngle(float degrees);

  GameObject& _beam;
  GameObject& _leftPan;
  GameObject& _rightPan;
  float _angle = 0;
};

}  // namespace zv::quick_math
