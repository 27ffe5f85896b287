/*
 * Joins painted primitives into one mesh, with a darker shade for the disc in the bow and the
 * collar on the shaft.
 */
#include "game/kit/KeyMesh.h"

namespace zv::kit {
namespace {

/// Lays a round solid's axis along z.
constexpr Vec3 kFacing{90, 0, 0};
constexpr float kThickness = 0.16f;

}  // namespace

Mesh KeyMesh(Color color) {
  const Color rim = color.Darker(0.25f);
  Mesh key = Mesh::Torus(0.32f, 0.12f, 28).Painted(color).Placed({-0.62f, 0, 0}, kFacing);
  key.Add(Mesh::Cylinder(0.09f, 0.16f, 0, 16).Painted(rim), {-0.62f, 0, 0}, kFacing);
  key.Add(Mesh::RoundedBox({1.3f, 0.2f, kThickness}, 0.06f).Painted(color), {0.28f, 0, 0});
  // Both teeth reach up to about -0.03, inside the shaft, whose lower edge is at -0.1, so no gap
  // shows.
  key.Add(Mesh::RoundedBox({0.16f, 0.34f, kThickness}, 0.05f).Painted(color), {0.84f, -0.2f, 0});
  key.Add(Mesh::RoundedBox({0.14f, 0.24f, kThickness}, 0.05f).Painted(color), {0.56f, -0.16f, 0});
  return key.Add(Mesh::Cylinder(0.13f, 0.22f, 0.04f, 16).Painted(rim), {-0.24f, 0, 0}, {0, 0, 90});
}

}  // namespace zv::kit
