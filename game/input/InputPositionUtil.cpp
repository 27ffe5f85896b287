/*
 * Each function casts the camera's ray and hands it to one shared intersection, differing only in
 * the axis and the plane's point.
 */
#include "game/input/InputPositionUtil.h"

#include "engine/render/Camera.h"

namespace zv {
namespace {

/// `towards` is the axis along which the camera is meant to approach the plane through `pointOnPlane`.
Vec3 MeetPlane(const Ray& ray, Vec3 towards, Vec3 pointOnPlane) {
  const float steepness = std::abs(glm::dot(ray.direction, towards));
  // From height 10 to the plane at 2, along (0.6, -0.8, 0), the gap of 8 over 0.8 gives a distance
  // of 10, which lands 6 to the side.
  return steepness == 0 ? ray.origin : ray.At(glm::dot(pointOnPlane - ray.origin, towards) / steepness);
}

}  // namespace

Vec3 InputPositionUtil::ScreenToWorldPosition(Vec2 screenPos, const Camera& targetCam, float targetPositionY) {
  return MeetPlane(targetCam.ScreenPointToRay(screenPos), -kUp, kUp * targetPositionY);
}

Vec3 InputPositionUtil::ScreenToWorldPositionZ(Vec2 screenPos, const Camera& targetCam, float targetPositionZ) {
  return MeetPlane(targetCam.ScreenPointToRay(screenPos), kForward, kForward * targetPositionZ);
}

Vec3 InputPositionUtil::ScreenToWorldPositionX(Vec2 screenPos, const Camera& targetCam, float targetPositionX) {
  return MeetPlane(targetCam.ScreenPointToRay(screenPos), kRight, kRight * targetPositionX);
}

}  // namespace zv
