/*
 * Moves an object between the poses of its last two steps without losing the true one. Show first
 * takes in outside writes, found by comparing the transform with what was last shown, and then
 * writes the blend. A step is framed by BeginStep, which restores the true pose, and EndStep,
 * which records the new one.
 */
#include "engine/physics/PoseBlend.h"

#include "engine/scene/GameObject.h"

namespace zv {

void PoseBlend::Show(float blend) {
  AdoptChanges();
  const bool isTrue = blend == 1 || _previous == _current;
  const Vec3 position = isTrue ? _current.position : Lerp(_previous.position, _current.position, blend);
  const Quat rotation = isTrue ? _current.rotation : Lerp(_previous.rotation, _current.rotation, blend);
  if (position != _shown.position) _object.SetLocalPosition(position);
  if (rotation != _shown.rotation) _object.SetLocalRotation(rotation);
  // Read back rather than assumed, so that a value the transform alters is not later taken for an
  // outside write.
  _shown = LocalPose();
}

void PoseBlend::BeginStep() {
  ShowTruePose();
  _previous = _current;
}

Pose PoseBlend::LocalPose() const { return {_object.LocalPosition(), _object.LocalRotation()}; }

void PoseBlend::AdoptChanges() {
  const Pose now = LocalPose();
  // Under a new parent the old local poses mean other places, so both are dropped.
  if (std::exchange(_parent, _object.Parent()) != _object.Parent()) _previous = _current = now;
  for (int axis = 0; axis < 3; ++axis) {
    if (now.position[axis] != _shown.position[axis]) {
      // With x shown at 1 between 0 and 2, a write to y alone leaves x heading for 2.
      _previous.position[axis] = _current.position[axis] = now.position[axis];
    }
  }
  if (now.rotation != _shown.rotation) _previous.rotation = _current.rotation = now.rotation;
  _shown = now;
}

}  // namespace zv
