/*
 * Builds the look and the physics parts of the night scene out of code-made meshes, shapes and
 * particles. The sky hangs on the camera, so it stays put in the view while the play climbs. A
 * pinwheel carries a trigger circle and a mount beyond its rim, and the rocket is built as a child
 * of that mount, so it turns with the wheel until it is launched. The game's rules also use
 * AddTarget to make further pinwheels during play.
 */
#include "game/minigames/spinning_firework/Night.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/ui/style/Palette.h"

namespace zv::spinning_firework {
namespace {

constexpr Color kWheelColors[] = {kCoral, kAmber, kMint, kSky, kLilac, Color::Hex(0xFF9BC8)};
constexpr int kVanes = 8;
constexpr Color kShadow{0.0f, 0.0f, 0.05f, 0.35f};

// Counts up from the back: sky -30, town -29, stars -28, in step with their places ever nearer the
// camera.
enum Order { kSkyOrder = -30, kTownOrder, kStarOrder };

/// The rocket rests on a pinwheel at a third of its size, and is shown at its own size wherever it is.
constexpr float kRocketScale = 1 / 0.35f;

/// A pinwheel of coloured vanes about a hub, facing the camera. Each colour's wheel is made once and copied.
const Mesh& WheelMesh(int index) {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for the renderers.
  static const auto kWheels = [] {
    std::array<Mesh, std::size(kWheelColors)> wheels;
    for (size_t w = 0; w < wheels.size(); ++w) {
      Mesh wheel = Mesh::Cylinder(Night::kTargetRadius, 0.3f, 0.12f, 32)
                       .Painted(kWheelColors[w].Darker(0.35f))
                       .Placed(Vec3(0), {90, 0, 0});
      // Keeps the vanes 0.08 inside the rim, at a radius of 1.22.
      const float r = Night::kTargetRadius - 0.08f;
      for (int i = 0; i < kVanes; ++i) {
        const float a0 = glm::two_pi<float>() * i / kVanes;
        // Eight vanes start 45 degrees apart and cover 80 percent of that, 36 degrees, which
        // leaves a gap of 9 where the darker disc shows.
        const float a1 = a0 + glm::two_pi<float>() / kVanes * 0.8f;
        const std::vector<Vec2> vane{
            {0, 0}, {r * std::cos(a0), r * std::sin(a0)}, {r * std::cos(a1), r * std::sin(a1)}};
        // Plain and lighter vanes take turns; with an even kVanes the last and the first differ
        // too.
        const Color color = i % 2 == 0 ? kWheelColors[w] : kWheelColors[w].Lighter(0.35f);
        // Negative z is towards the camera, so the vanes lie in front of the disc, and the hub
        // covers the point where they meet.
        wheel.Add(Mesh::Extrusion(vane, 0.06f).Painted(color), {0, 0, -0.18f});
      }
      wheel.Add(Mesh::Sphere(0.28f, 14).Painted(kChalk), {0, 0, -0.2f});
      wheels[w] = std::move(wheel);
    }
    return wheels;
  }();
  // The remainder wraps an index past the last colour: with six colours, 6 gives the first wheel
  // again.
  return kWheels[index % kWheels.size()];
}

Mesh RocketMesh() {
  Mesh rocket = Mesh::Cylinder(0.07f, 0.26f, 0.02f, 12).Painted(kCoral.Darker(0.15f), kCoral);
  for (int i = 0; i < 3; ++i) {
    // The bands sit at heights -0.08, 0 and 0.08, and are slightly wider than the body so that
    // their sides show outside it.
    rocket.Add(Mesh::Cylinder(0.072f, 0.025f, 0, 12).Painted(kChalk), {0, -0.08f + 0.08f * i, 0});
  }
  rocket.Add(Mesh::Cone(0.085f, 0.14f, 12).Painted(kAmber), {0, 0.2f, 0});
  rocket.Add(Mesh::Cylinder(0.012f, 0.34f, 0, 6).Painted(Color::Hex(0xC89A62)), {0.08f, -0.24f, 0});
  rocket.Add(Mesh::Cylinder(0.03f, 0.05f, 0, 8).Painted(kInk), {0, -0.155f, 0});
  return rocket;
}

}  // namespace

void Night::AddSky(GameObject& camera, Vec2 half) {
  // With the camera at z -10 this comes to 1.7 in the world, half a unit behind the wall at kBackZ
  // that takes the shadows.
  GameObject& sky = camera.AddChild("Sky", {0, 0, 10 + kBackZ + 0.5f});
  sky.Add<ShapeRenderer>(Shape::Rectangle(2.2f * half), kWhite)
      .SetGradient(Color::Hex(0x0E1233), Color::Hex(0x3A2F6E))
      .SetOrder(kSkyOrder);
  // The outline starts and ends a tenth beyond the view, so its lower corners and sides stay out
  // of sight.
  std::vector<Vec2> roofs{{-half.x * 1.1f, -half.y * 1.1f}};
  // A fixed seed gives the same skyline every time.
  RandomStream shapes(5);
  // Each pass adds a flat roof 0.45 wide, and the step to the next height makes the wall between
  // them. With half.x at 2.7 the loop makes 14 roofs, the last of which runs past the right
  // margin, so no gap is left there.
  for (float x = -half.x * 1.1f; x < half.x * 1.1f; x += 0.45f) {
    const float top = -half.y + shapes.Real(0.5f, 1.3f);
    roofs.push_back({x, top});
    roofs.push_back({x + 0.45f, top});
  }
  roofs.push_back({half.x * 1.1f, -half.y * 1.1f});
  sky.AddChild("Town", {0, 0, -0.1f})
      .Add<ShapeRenderer>(Shape::Polygon(roofs), Color::Hex(0x0B0E26))
      .SetOrder(kTownOrder);
  // The burst fills the sky at once; after that, 4 stars a second living 4.5 seconds on average
  // keep about 18 alight.
  const ParticleSettings stars{.burst = 24,
                               .rate = 4,
                               .loops = true,
                               .playsOnEnable = true,
                               .area = {2 * half.x, 2 * half.y, 0},
                               .lifetime = {3, 6},
                               .speed = {0, 0.03f},
                               .size = {0.02f, 0.06f},
                               .colors = {kChalk, kAmber.Lighter(0.4f)},
                               .fadeOut = 0.5f};
  sky.AddChild("Stars", {0, 0.5f, -0.2f}).Add<ParticleSystem>(stars).SetOrder(kStarOrder);
}

SpinningFirework_RotatingTargets& Night::AddTarget(GameObject& parent, Vec3 at) {
  GameObject& target = parent.AddChild("Target");
  // Set in world space after the parenting, so an offset of the parent does not shift the
  // pinwheel.
  target.SetPosition(at);
  target.Add<MeshRenderer>(WheelMesh(Random::Effects().Int(0, std::size(kWheelColors)))).SetGloss(0.6f);
  target.Add<DropShadow>().OnWall(kBackZ).SetColor(kShadow);
  GameObject& mount = target.AddChild("Mount", {0, kMountRadius, 0});
  // Undoes the pinwheel's own scale for whatever rests here: on a wheel scaled to 0.35 the rocket
  // comes out at 1.
  mount.SetLocalScale(kRocketScale);
  auto& collider = target.Add<Collider2D>(ColliderShape::Circle(kTargetRadius));
  collider.SetTrigger();
  return target.Add<SpinningFirework_RotatingTargets>(collider);
}

SpinningFirework_Firework& Night::AddRocket(SpinningFirework_RotatingTargets& target, GameObject& flightParent,
                                            InputEventHandler& input) {
  GameObject& rocket = target.Mount().AddChild("Firework");
  // Kinematic, so gravity does not pull it: it follows its mount at rest, and is moved step by
  // step in flight.
  auto& rb = rocket.Add<Body2D>(BodySettings{.kinematic = true});
  // The trigger sits at the nose, not about the whole body, so an arrival counts when the tip
  // touches a wheel.
  rocket.Add<Collider2D>(ColliderShape::Circle(0.09f)).SetCenter({0, 0.2f, 0}).SetTrigger();
  auto& renderer = rocket.AddChild("Look").Add<MeshRenderer>(RocketMesh());
  renderer.SetGloss(0.5f);
  rocket.Add<DropShadow>().OnWall(kBackZ).SetColor(kShadow);
  const ParticleSettings sparks{.rate = 30,
                                .loops = true,
                                .playsOnEnable = true,
                                .direction = -kUp,
                                .spread = 25,
                                .lifetime = {0.2f, 0.4f},
                                .speed = {0.4f, 1},
                                .size = {0.03f, 0.07f},
                                .colors = {kAmber, kChalk, kCoral},
                                .endScale = 0};
  rocket.AddChild("Sparks", {0, -0.16f, 0}).Add<ParticleSystem>(sparks);
  // The renderer passed here also decides when the rocket is lost, so it has to be the one that
  // draws the body, not the sparks.
  return rocket.Add<SpinningFirework_Firework>(SpinningFirework_Firework::Parts{flightParent, input, rb, renderer});
}

}  // namespace zv::spinning_firework
