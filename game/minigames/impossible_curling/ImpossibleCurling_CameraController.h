#pragma once

#include "engine/scene/GameObject.h"

namespace zv::impossible_curling {

/// Carries the camera down the sheet after the stone, closing a share of the gap at each physics step, and never back:
/// a stone that rebounds from the boards is watched from where the camera stands.
class ImpossibleCurling_CameraController : public Component {
 public:
  ImpossibleCurling_CameraController(const GameObject& target, float lerpAmount)
      : _targetTransform(target), _lerpAmount(lerpAmount) {}

  void SetFollowing(bool isFollowing) { _isFollowing = isFollowing; }

 private:
  void OnPhysicsStep() override;

  const GameObject& _targetTransform;
  float _lerpAmount;
  bool _isFollowing = false;
};

}  // namespace zv::impossible_curling
