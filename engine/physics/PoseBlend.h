#pragma once

#include "engine/physics/Pose.h"

namespace zv {

class GameObject;

/// Shows an object between its last two simulated poses, and puts the true one back for the next step. Whatever other
/// code has written to the transform meanwhile becomes true at once, coordinate by coordinate.
class PoseBlend {
 public:
  explicit PoseBlend(GameObject& object) : _object(object) {}

  void ShowTruePose() { Show(1); }
  /// `blend` goes from 0 at the pose before the last step to 1 at the true one.
  void Show(float blend);
  /// Called before a step: the true pose becomes the previous one.
  void BeginStep();
  /// Called when the step has written its result to the transform.
  void EndStep() { _current = _shown = LocalPose(); }

 private:
  Pose LocalPose() const;
  void AdoptChanges();

  GameObject& _object;
  const GameObject* _parent = nullptr;
  Pose _previous;
  Pose _current;
  Pose _shown;
};

}  // namespace zv
