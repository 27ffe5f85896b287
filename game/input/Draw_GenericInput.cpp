/*
 * Pointer events come in from the base class, are projected onto the plane that the axis and
 * distance give, and go out as world points.
 */
#include "game/input/Draw_GenericInput.h"

#include <stdexcept>

#include "game/input/InputPositionUtil.h"

namespace zv {
namespace {

/// Screen units, the pixels of the reference screen, in one drag event.
constexpr float kFullSpeed = 50;

}  // namespace

void Draw_GenericInput::OnObjectDragged(const PointerEvent& event) {
  // A move of 25 units gives a speed of 0.5, and one of 80 is held at 1.
  OnDrag.Raise(Project(event), Clamp01(glm::length(event.delta) / kFullSpeed));
}

Vec3 Draw_GenericInput::Project(const PointerEvent& event) const {
  switch (_axis) {
    case PlaneAxis::x:
      return InputPositionUtil::ScreenToWorldPositionX(event.position, _camera, _paintablePlaneDistance);
    case PlaneAxis::y:
      return InputPositionUtil::ScreenToWorldPosition(event.position, _camera, _paintablePlaneDistance);
    case PlaneAxis::z:
      return InputPositionUtil::ScreenToWorldPositionZ(event.position, _camera, _paintablePlaneDistance);
  }
  // Reached only by a value outside the three named axes.
  throw std::out_of_range("No such plane axis");
}

}  // namespace zv
