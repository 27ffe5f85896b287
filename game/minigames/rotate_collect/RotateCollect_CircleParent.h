#pragma once

#include "engine/scene/Component.h"

namespace zv::rotate_collect {

/// The wheel at the end of the lane. A half turn is accepted from the half-way point of the last one, where the
/// colour that faces the lane changes; each collection makes the next turns quicker.
class RotateCollect_CircleParent : public Component {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseTime = 0.1f;

  /// Whether the first colour faces the lane.
  bool isColorFirst = true;

  void Rotate();
  /// Pulses, unless it is turning, throws the collect effect and quickens the turns.
  void Collect();
  float RotateTime() const { return _rotateTime; }
  bool IsRotating() const { return _isRotating; }

 private:
  float _rotateTime = 0.35f;
  bool _isRotating = false;
};

}  // namespace zv::rotate_collect
