#pragma once

#include "engine/core/Event.h"
#include "game/input/PlayerInputBase.h"

namespace zv {

class Camera;

/// The axis that stands upright on a plane.
enum class PlaneAxis { x, y, z };

/// Reports the finger as points on a plane of the world.
class Draw_GenericInput : public PlayerInputBase {
 public:
  Event<Vec3> OnSelect;
  /// The speed goes from 0 for a finger at rest to 1 for 50 screen units or more since the last event.
  Event<Vec3, float /*speed*/> OnDrag;
  Event<> OnRelease;

  Draw_GenericInput(const Camera& camera, PlaneAxis axis, float paintablePlaneDistance = 0)
      : _camera(camera), _axis(axis), _paintablePlaneDistance(paintablePlaneDistance) {}

  /// Makes three member functions of `owner` its only listeners to the three events.
  template <class Owner>
  void Connect(Owner* owner, void (Owner::*select)(Vec3), void (Owner::*drag)(Vec3, float), void (Owner::*release)()) {
    Disconnect(owner);
    OnSelect.Add(owner, select);
    OnDrag.Add(owner, drag);
    OnRelease.Add(owner, release);
  }
  void Disconnect(const Trackable* owner) {
    OnSelect.RemoveAll(owner);
    OnDrag.RemoveAll(owner);
    OnRelease.RemoveAll(owner);
  }

 private:
  void OnObjectSelected(const PointerEvent& event) override { OnSelect.Raise(Project(event)); }
  void OnObjectDragged(const PointerEvent& event) override;
  void OnObjectReleased(const PointerEvent&) override { OnRelease.Raise(); }
  Vec3 Project(const PointerEvent& event) const;

  const Camera& _camera;
  PlaneAxis _axis;
  float _paintablePlaneDistance;
};

}  // namespace zv
