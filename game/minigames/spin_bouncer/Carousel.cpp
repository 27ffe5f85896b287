#include "game/minigames/spin_bouncer/Carousel.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"

namespace zv::spin_bouncer {
namespace {

constexpr float kTileWidth = 1.25f;  ///< From the inner rim to the outer.
constexpr float kTileThickness = 0.32f;
constexpr float kTileGapDegrees = 3;
/// The trigger above a tile: the ball's middle must be over the tile, give or take its radius.
constexpr Vec3 kTriggerSize{0.8f, 0.8f, 1.1f};
constexpr float kPillarRadius = 0.85f;
constexpr float kPillarDepth = 14;

constexpr Color kTileA = kCoral;
constexpr Color kTileB = kAmber;
constexpr Color kSocket = Color::Hex(0x1B1F4A);
constexpr Color kStone = Color::Hex(0x7F86C9);
constexpr Color kMist = Color::Hex(0x8E95E8);

/// An arc of the ring in the tile's own frame: y points away from the pillar, and the tile is `depth` thick along z.
Mesh ArcMesh(float radius, float width, float degrees, float depth, float bevel) {
  constexpr int kSteps = 8;
  const float half = glm::radians(degrees / 2);
  std::vector<Vec2> outline;
  for (const float rim : {radius + width / 2, radius - width / 2}) {
    for (int i = 0; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      // The outer rim from right to left, then the inner from left to right: anticlockwise.
      const float angle = rim > radius ? -half + 2 * half * t : half - 2 * half * t;
      outline.push_back({-rim * std::sin(angle), rim * std::cos(angle) - radius});
    }
  }
  return Mesh::Extrusion(std::move(outline), depth, bevel);
}

/// A tile rises into place when activated and sinks away when not; the look is a child, so the trigger keeps its size.
SpinBouncer_Tile& BuildTile(GameObject& ring, int index) {
  const float degrees = 90 + 360.0f * static_cast<float>(index) / Carousel::kTileCount;
  const Vec3 at{Carousel::kRadius * std::cos(glm::radians(degrees)),
                Carousel::kRadius * std::sin(glm::radians(degrees)), 0};
  GameObject& tile = ring.AddChild("Tile" + std::to_string(index), at);
  tile.SetLocalEuler({0, 0, degrees - 90});
  const Color color = index % 2 == 0 ? kTileA : kTileB;
  GameObject& look = tile.AddChild("Look");
  const float arc = 360.0f / Carousel::kTileCount - kTileGapDegrees;
  Mesh mesh = ArcMesh(Carousel::kRadius, kTileWidth, arc, kTileThickness, 0.06f).Painted(color.Darker(0.25f), color);
  auto& renderer = look.Add<MeshRenderer>(mesh.Placed({0, 0, -kTileThickness / 2})).SetGloss(0.45f);

  auto& animator = look.Add<Animator>();
  animator.AddClip(SpinBouncer_Tile::kActivate, 0.25f)
      .On(SpinBouncer_Tile::kActivate)
      .Scale(look, {{0, 0.2f}, {0.16f, 1.12f, Ease::OutQuad}, {0.25f, 1, Ease::InOutSine}});
  animator.AddClip(SpinBouncer_Tile::kDeactivate, SpinBouncer_Tile::kHideDelay)
      .On(SpinBouncer_Tile::kDeactivate)
      .Scale(look, {{0, 1}, {0.08f, 1.08f}, {SpinBouncer_Tile::kHideDelay, 0, Ease::InBack}});

  auto& trigger =
      tile.Add<Collider3D>(ColliderShape::Box(kTriggerSize)).SetCenter({0, 0, kTriggerSize.z / 2}).SetTrigger();
  return tile.Add<SpinBouncer_Tile>(animator, trigger, renderer);
}

/// The grooves that the tiles sit in, so that a missing tile reads as a hole.
void BuildSockets(GameObject& ring) {
  for (int i = 0; i < Carousel::kTileCount; ++i) {
    const float degrees = 90 + 360.0f * static_cast<float>(i) / Carousel::kTileCount;
    GameObject& socket = ring.AddChild("Socket");
    socket.SetLocalPosition({Carousel::kRadius * std::cos(glm::radians(degrees)),
                             Carousel::kRadius * std::sin(glm::radians(degrees)), -kTileThickness - 0.02f});
    socket.SetLocalEuler({0, 0, degrees - 90});
    const float arc = 360.0f / Carousel::kTileCount - kTileGapDegrees / 2;
    socket.Add<MeshRenderer>(ArcMesh(Carousel::kRadius, kTileWidth + 0.08f, arc, 0.08f, 0).Painted(kSocket))
        .SetGloss(0.1f);
  }
}

/// The pillar that the ring turns about, going down into the mist, with a dome on top.
void BuildPillar(GameObject& world) {
  GameObject& pillar = world.AddChild("Pillar", {0, Carousel::kTileTop - kPillarDepth / 2, 0});
  Mesh stone = Mesh::Cylinder(kPillarRadius, kPillarDepth, 0.1f).Painted(kMist.Darker(0.5f), kStone);
  stone.Add(Mesh::Cylinder(kPillarRadius + 0.25f, 0.35f, 0.12f).Painted(kStone.Lighter(0.1f)),
            {0, kPillarDepth / 2 - 0.2f, 0});
  stone.Add(Mesh::Sphere(kPillarRadius * 0.8f).Painted(kStone.Lighter(0.2f)), {0, kPillarDepth / 2 + 0.05f, 0}, Vec3(0),
            {1, 0.55f, 1});
  pillar.Add<MeshRenderer>(stone).SetGloss(0.2f);
}

/// Mist that drifts up out of the gorge, far below the ring.
void BuildMist(GameObject& world) {
  const ParticleSettings mist{.burst = 10,
                              .rate = 4,
                              .loops = true,
                              .playsOnEnable = true,
                              .area = {12, 0, 6},
                              .spread = 10,
                              .lifetime = {3, 4.5f},
                              .speed = {0.3f, 0.6f},
                              .size = {1.2f, 2.2f},
                              .colors = {kMist.WithAlpha(0.25f), kChalk.WithAlpha(0.12f)},
                              .look = ParticleLook::Glow,
                              .endScale = 1.8f,
                              .fadeOut = 0.6f};
  world.AddChild("Mist", {0, -7, 1}).Add<ParticleSystem>(mist);
}

}  // namespace

Carousel Carousel::AddTo(GameObject& world) {
  BuildMist(world);
  BuildPillar(world);
  // The ring lies flat: its local z points up, and its first tile towards the camera.
  GameObject& tilt = world.AddChild("Carousel", {0, kTileTop, 0});
  tilt.SetLocalEuler({-90, 0, 0});
  GameObject& ring = tilt.AddChild("Ring");
  BuildSockets(ring);
  std::vector<SpinBouncer_Tile*> tiles;
  for (int i = 0; i < kTileCount; ++i) tiles.push_back(&BuildTile(ring, i));
  return {ring, std::move(tiles)};
}

}  // namespace zv::spin_bouncer
