#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

namespace zv {

/// The soft shadow that the sun casts of the meshes on and below its object onto one endless plane. It follows their
/// outline, with hollows filled in, and grows fainter and softer as they leave the plane.
///
///     ball.Add<DropShadow>().OnFloor(0);
class DropShadow : public ChainedRenderer<DropShadow> {
 public:
  /// Falls on a level floor at this world y; 0 unless told otherwise.
  DropShadow& OnFloor(float y) { return OnPlane(kUp * y, kUp); }
  /// Falls on a backdrop at this world z.
  DropShadow& OnWall(float z) { return OnPlane(kForward * z, -kForward); }
  DropShadow& OnPlane(Vec3 point, Vec3 normal);
  DropShadow& SetColor(Color color);

  void Draw(Batch& batch) override;

 private:
  /// From the shadow's own space, whose z is the height above the plane.
  Mat4 _planeToWorld{Vec4(kRight, 0), Vec4(-kForward, 0), Vec4(kUp, 0), Vec4(0, 0, 0, 1)};
  Color _color{0.08f, 0.04f, 0.2f, 0.26f};
};

}  // namespace zv
