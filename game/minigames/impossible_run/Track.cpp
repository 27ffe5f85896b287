/*
 * Draws the scenery and makes the hurdles. The sky hangs on the camera and the ground on the rig,
 * so both travel with the view and a short piece of each serves a run of any length; hurdles are
 * separate objects that stay where they are put. The lane's top is at height 0, which the hurdles'
 * posts and shadows rely on.
 */
#include "game/minigames/impossible_run/Track.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/minigames/impossible_run/ImpossibleRun_Obstacle.h"

namespace zv::impossible_run {
namespace {

// Along the run. The collider adds 0.1 to it, so the two change together.
constexpr float kBarThickness = 0.1f;
constexpr Color kLane = Color::Hex(0xD8584A);
constexpr Color kGrass = Color::Hex(0x55C47E);
constexpr Color kHills = Color::Hex(0x7FD39A);
constexpr Color kFarHills = Color::Hex(0xA8E2C0);

// From back to front, rising by one from -30: a new layer of the sky belongs at its place in this
// list.
enum Order { kSkyOrder = -30, kSunOrder, kFarHillOrder, kHillOrder, kCloudOrder };

/// Of hurdles, which are many and alike: the mesh is made once and copied.
const Mesh& HurdleMesh() {
  // Built at the first call and kept for the whole program, so later hurdles cost a copy and not a
  // rebuild.
  static const Mesh kMesh = [] {
    Mesh hurdle;
    for (const float side : {-1.0f, 1.0f}) {
      hurdle.Add(Mesh::Cylinder(0.045f, Track::kHurdleHeight, 0, 10).Painted(kChalk),
                 {0, Track::kHurdleHeight / 2, side * 0.8f});
      hurdle.Add(Mesh::Box({0.4f, 0.05f, 0.08f}).Painted(kMuted), {0.1f, 0.025f, side * 0.8f});
    }
    // A bar striped red and white, across the lane.
    for (int i = 0; i < 6; ++i) {
      const Color stripe = i % 2 == 0 ? kCoral : kChalk;
      hurdle.Add(Mesh::Box({kBarThickness, 0.14f, 1.7f / 6}).Painted(stripe),
                 {0, Track::kHurdleHeight - 0.07f, -0.85f + 1.7f / 6 * (i + 0.5f)});
    }
    return hurdle;
  }();
  return kMesh;
}

void AddSky(GameObject& camera, Vec2 half, float horizonBelow) {
  GameObject& sky = camera.AddChild("Sky", {0, 0, 60});
  // Slightly more than the full view, which is twice the half size, so that no edge of it shows.
  sky.Add<ShapeRenderer>(Shape::Rectangle(2.05f * half), kWhite)
      .SetGradient(Color::Hex(0x5BB8EC), Color::Hex(0xCDEFFB))
      .SetOrder(kSkyOrder);
  sky.AddChild("Sun", {half.x * 0.55f, half.y * 0.35f, -0.1f})
      .Add<ShapeRenderer>(Shape::Circle(1.1f), Color::Hex(0xFFE58A))
      .SetOrder(kSunOrder);
  // The ends scale with the view, to 1.4 times its half width, but the peaks between them are
  // fixed. The nearer hills have a peak at 5, so both outlines run from left to right only while
  // the half width is above 5 / 1.4, about 3.6.
  const std::vector<Vec2> far{{-half.x * 1.4f, -2}, {-half.x * 1.4f, 1.2f}, {-4, 2.4f},         {0, 1.3f},
                              {3.5f, 2.8f},         {half.x * 1.4f, 1.4f},  {half.x * 1.4f, -2}};
  sky.AddChild("FarHills", {0, -horizonBelow + 0.8f, -0.2f})
      .Add<ShapeRenderer>(Shape::Polygon(far), kFarHills)
      .SetOrder(kFarHillOrder);
  const std::vector<Vec2> near{{-half.x * 1.4f, -2},  {-half.x * 1.4f, 0.8f}, {-2.5f, 1.6f}, {1.5f, 0.7f}, {5, 1.5f},
                               {half.x * 1.4f, 0.6f}, {half.x * 1.4f, -2}};
  // Lower than the far hills and drawn over them, both measured from the horizon, which lies
  // horizonBelow under the middle of the view.
  sky.AddChild("Hills", {0, -horizonBelow + 0.4f, -0.3f})
      .Add<ShapeRenderer>(Shape::Polygon(near), kHills)
      .SetOrder(kHillOrder);
  // Clouds drift back past the view as the runner goes: they are born ahead and do not follow the rig.
  const ParticleSettings clouds{.burst = 4,
                                .rate = 0.5f,
                                .loops = true,
                                .playsOnEnable = true,
                                .area = {2 * half.x, half.y * 0.5f, 0},
                                .direction = -kRight,
                                .spread = 0,
                                .lifetime = {14, 18},
                                .speed = {0.05f, 0.2f},
                                .size = {1.2f, 2.2f},
                                .colors = {kWhite.WithAlpha(0.9f)},
                                .look = ParticleLook::Glow,
                                .fadeOut = 0.2f};
  // Centred half a half-width ahead, the area runs from 0.5 half-widths behind the middle to 1.5
  // ahead. The burst of 4 fills the sky at once; a rate of 0.5 with lives of 14 to 18 then keeps 7
  // to 9 clouds about.
  sky.AddChild("Clouds", {half.x * 0.5f, half.y * 0.45f, -0.4f}).Add<ParticleSystem>(clouds).SetOrder(kCloudOrder);
}

void AddGround(GameObject& rig, Vec2 half, float lookAtX) {
  // Seen from in front and to one side, the track's ends would show nearer than that.
  const float width = 5 * half.x;
  // Goes along with the rig, which does not show because the ground looks the same all along x. A
  // mark across the lane would seem to run with the runner, so it cannot go into this mesh.
  GameObject& ground = rig.AddChild("Ground", {lookAtX, 0, 0});
  // Lowered by half its thickness to bring its top to height 0.
  Mesh look = Mesh::Box({width, 0.3f, Track::kLaneDepth}).Painted(kLane.Darker(0.2f), kLane).Placed({0, -0.15f, 0});
  for (const float z : {-0.6f, 0.0f, 0.6f}) look.Add(Mesh::Box({width, 0.01f, 0.04f}).Painted(kChalk), {0, 0.005f, z});
  // The field reaches back to the hills and forward past the bottom of the view.
  look.Add(Mesh::Box({width, 0.4f, 6}).Painted(kGrass), {0, -0.22f, Track::kLaneDepth / 2 + 3});
  // The grass tops out at -0.22 + 0.2 = -0.02, just under the lane. Each field is moved by half
  // its depth from the lane's edge, here 13 of 26, so it begins where the lane ends.
  look.Add(Mesh::Box({width, 0.4f, 26}).Painted(kGrass.Lighter(0.05f)), {0, -0.22f, -Track::kLaneDepth / 2 - 13});
  ground.Add<MeshRenderer>(std::move(look)).SetGloss(0.05f);
}

}  // namespace

void Track::AddToRig(GameObject& rig, float lookAtX, GameObject& camera, Vec2 viewHalfSize, float horizonBelow) {
  // On the camera and not the rig, so the sky fills the view however the camera is tilted.
  AddSky(camera, viewHalfSize, horizonBelow);
  AddGround(rig, viewHalfSize, lookAtX);
}

GameObject& Track::AddHurdle(GameObject& parent, float x) {
  GameObject& hurdle = parent.AddChild("Hurdle", {x, 0, 0});
  hurdle.Add<MeshRenderer>(HurdleMesh()).SetGloss(0.4f);
  hurdle.Add<DropShadow>().OnFloor(0);
  // The box is as tall as the hurdle and stands on the floor, so the gap under the bar counts as a
  // touch too. With its 0.2 along x and the runner's 0.4, the two overlap for 0.6 of the way: 0.2
  // seconds at a speed of 3.
  hurdle.AddChild("Bar", {0, kHurdleHeight / 2, 0})
      .Add<Collider3D>(ColliderShape::Box({kBarThickness + 0.1f, kHurdleHeight, 1.7f}))
      .SetTrigger();
  // On the hurdle itself, where the search up from the collider's child finds it; without it a
  // touch would be ignored.
  hurdle.Add<ImpossibleRun_Obstacle>();
  return hurdle;
}

}  // namespace zv::impossible_run
