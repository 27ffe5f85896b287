/*
 * Combines the object's position and rotation with a lens to give the projection and the
 * conversions between screen and world, and settles the order in which cameras draw to the screen.
 * HalfExtent holds the lens arithmetic, and the conversions and WorldToClip all build on it, so
 * that picking and drawing agree. The setters only store values, which are read when a frame is
 * drawn or a point converted.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Roster.h"
#include "engine/scene/GameObject.h"

namespace zv {

Camera::Camera() { Roster<Camera>::Enrol(*this); }

std::vector<Camera*> Camera::Active() {
  std::vector<Camera*> cameras = Roster<Camera>::Running();
  std::erase_if(cameras, [](const Camera* camera) { return camera->_target.has_value(); });
  const auto rank = [](const Camera* camera) {
    // Cameras without an overlay order come first, whatever their depth, and Graphics::DrawFrame
    // relies on this to split the list at the first one that has an order. Depth decides only
    // between equals, and the stable sort leaves full ties in roster order.
    return std::tuple(camera->_overlayOrder.has_value(), camera->_overlayOrder.value_or(0), camera->_depth);
  };
  std::stable_sort(cameras.begin(), cameras.end(), [&](Camera* a, Camera* b) { return rank(a) < rank(b); });
  return cameras;
}

Camera& Camera::SetOrthographic(float size) {
  _lens.isOrthographic = true;
  _lens.size = size;
  return *this;
}

Camera& Camera::SetPerspective(float fieldOfView) {
  _lens.isOrthographic = false;
  _lens.fieldOfView = fieldOfView;
  return *this;
}

Camera& Camera::SetFitsWidth(bool fitsWidth) {
  _lens.fitsWidth = fitsWidth;
  return *this;
}

Camera& Camera::SetClipPlanes(float nearDistance, float farDistance) {
  _lens.nearDistance = nearDistance;
  _lens.farDistance = farDistance;
  return *this;
}

Camera& Camera::SetBackground(std::optional<Color> color) {
  _background = color;
  return *this;
}

Camera& Camera::SetShowsSky(bool showsSky) {
  _showsSky = showsSky;
  return *this;
}

Camera& Camera::SetLayerMask(uint32_t mask) {
  _layerMask = mask;
  return *this;
}

Camera& Camera::SetDepth(int depth) {
  _depth = depth;
  return *this;
}

Camera& Camera::SetOverlayOrder(int sortOrder) {
  _overlayOrder = sortOrder;
  // A background set after this call would be kept, and would cover what lies beneath.
  return SetBackground(std::nullopt).SetShowsSky(false);
}

Camera& Camera::SetTarget(std::optional<RenderTexture> target) {
  _target = std::move(target);
  return *this;
}

// Depth, overlay order and target stay this camera's own, so one that draws into a texture goes on
// doing so.
void Camera::CopyViewFrom(const Camera& other) {
  Object().SetPosition(other.Object().Position());
  Object().SetRotation(other.Object().Rotation());
  _lens = other._lens;
  _background = other._background;
  _showsSky = other._showsSky;
  _layerMask = other._layerMask;
}

void Camera::RenderOnce() {
  if (_target) Graphics::DrawToTarget(*this);
}

// Scales the picture's pixels so that the reference height spans `height`. With size 5, a 1080 by
// 2400 picture gives 2.25 by 5; fitted to the width, the reference is 1920 and it gives 2.8125 by
// 6.25. Distance matters only in perspective, where the result is zero at the camera itself.
Vec2 Camera::HalfExtent(float distance) const {
  const Vec2 picture = _target ? Vec2(_target->Size()) : Screen::Size();
  const float height =
      _lens.isOrthographic ? _lens.size : distance * std::tan(_lens.fieldOfView * kDegreesToRadians / 2);
  const float referenceHeight = _lens.fitsWidth ? picture.x * Screen::kMinHeight / Screen::kWidth : picture.y;
  return picture * height / referenceHeight;
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
  return ViewportToWorld(point / Screen::Size(), distance);
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distance) const {
  // Maps 0..1 to -1..1, scales that to the view at this distance, then turns and moves it into the
  // world.
  return Object().Position() + Object().Rotation() * Vec3((point * 2.0f - 1.0f) * HalfExtent(distance), distance);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  // The conjugate undoes a rotation only while the quaternion has unit length.
  const Vec3 seen = glm::conjugate(Object().Rotation()) * (world - Object().Position());
  const Vec2 half = HalfExtent(seen.z);
  // In perspective, a point level with the camera has no extent to divide by and lands in the
  // centre. One behind it has a negative extent and comes out mirrored, so callers should look at
  // the sign of z.
  const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
  return {(fromCenter + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // The growth of the view over one unit of distance is the ray's slope. It is zero for an
  // orthographic lens, whose rays therefore run parallel.
  const Vec2 slope = (point / Screen::Size() * 2.0f - 1.0f) * (HalfExtent(1) - HalfExtent(0));
  return {ScreenToWorld(point, _lens.nearDistance), Object().Rotation() * Normalized(Vec3(slope, 1))};
}

Mat4 Camera::WorldToClip() const {
  // A frustum is described by its size at the near plane, so a perspective lens needs a near
  // distance above 0.
  const Vec2 half = HalfExtent(_lens.nearDistance);
  const Mat4 projection =
      _lens.isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _lens.nearDistance, _lens.farDistance)
                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _lens.nearDistance, _lens.farDistance);
  // The translation multiplies from the right and so applies first: a point is moved relative to
  // the camera, turned into its axes, then projected.
  return glm::translate(projection * glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

}  // namespace zv
