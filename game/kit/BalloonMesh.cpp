/*
 * Spins a half outline, traced from the bottom pole to the top, into a solid and adds a cone as
 * the knot.
 */
#include "game/kit/BalloonMesh.h"

namespace zv::kit {

Mesh BalloonMesh() {
  constexpr int kRings = 20;
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= kRings; ++ring) {
    const Vec2 round = UnitVector(180.0f * static_cast<float>(ring) / kRings - 90);
    // 0 in the upper half and 1 at the bottom pole, which 1.26 stretches to about -1.16, just
    // above the knot.
    const float low = std::max(-round.y, 0.0f);
    profile.push_back(kBalloonRadius *
                      Vec2(std::max(round.x, 0.0f) * (1 - 0.24f * low * low), round.y * (low > 0 ? 1.26f : 1)));
  }
  return Mesh::Lathe(profile).Add(Mesh::Cone(0.17f, 0.24f, 12), {0, kKnotY, 0});
}

}  // namespace zv::kit
