#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/Silhouette.h"

namespace zv {

class MeshRenderer;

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
  /// Falls on the level of `surface` that lies this far up its y axis, and moves, tilts and grows with it: a pan's
  /// floor, a tray, a table that is carried.
  DropShadow& OnSurfaceOf(const GameObject& surface, float height = 0);
  /// Falls only while its middle lies within `radius` of the plane's point, as on a round surface that it must not
  /// seem to overhang, and fades out over the last third of the way there.
  DropShadow& SetReach(float radius);
  DropShadow& SetColor(Color color);

  void Draw(Batch& batch) override;

  /// Of the outline that it follows its casters with.
  static constexpr int kSides = Silhouette::kSides;

 private:
  /// Of the casters as they stand towards the plane and the sun. Most do not move in a frame, so it is kept.
  struct Outline {
    std::array<Vec2, kSides> corners;
    Vec2 center;
    float softness = 0;
    /// From 0, touching the plane, towards 1, far above it.
    float farness = 0;
    /// What it is shaped from: the casters' outermost points in each of its directions, their least width across, and
    /// their least height above the plane; and whether none of their points lay below the plane, where it leaves them
    /// out.
    std::array<Vec2, kSides> farthest;
    float width = 0;
    float gap = 0;
    bool isWhole = false;
  };

  /// A caster as it was seen: the outline stays while they all stay as they were. The stamp tells renderers apart
  /// even where one takes the place of another.
  struct Cast {
    const MeshRenderer* caster;
    uint64_t meshStamp;
    Mat4 toPlane;
    bool operator==(const Cast&) const = default;
  };

  /// What the casts were gathered under. While the subtree, the plane, the sun and each caster's placement and mesh
  /// stay as they were, so do the casts, and nothing needs walking or multiplying.
  struct Gathered {
    uint64_t tree;
    Mat4 planeToWorld;
    Vec3 sun;
    std::vector<uint64_t> placements;  ///< Of each cast's caster.
  };

  bool IsAsGathered(Vec3 sun) const;
  void Gather(Vec3 sun);
  static void Shape(Outline& outline);
  std::optional<Outline> OutlineOf(const std::vector<Cast>& casts, Vec2 slope) const;
  /// The outline of the casters that it was made of, after they have all moved alike towards the plane to `casts`,
  /// or nothing where they have not.
  std::optional<Outline> Moved(const std::vector<Cast>& casts, Vec2 slope) const;

  /// From the shadow's own space, whose z is the height above the plane.
  Mat4 _planeToWorld{Vec4(kRight, 0), Vec4(-kForward, 0), Vec4(kUp, 0), Vec4(0, 0, 0, 1)};
  /// What the plane follows, and the plane in its space.
  Ref<const GameObject> _surface;
  Mat4 _planeToSurface{1};
  float _reach = 0;
  Color _color{0.08f, 0.04f, 0.2f, 0.26f};
  std::vector<Cast> _casts;
  Vec2 _slope{0};
  std::optional<Outline> _outline;
  /// The outline as last found from the casters' points, and they as they were then: a move of them all alike shifts
  /// it.
  std::optional<Outline> _found;
  std::vector<Cast> _outlinedCasts;
  std::optional<Gathered> _gathered;
};

}  // namespace zv
