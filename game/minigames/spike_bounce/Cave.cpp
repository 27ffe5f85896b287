/*
 * Builds the arena: a backdrop, two side walls whose spikes can slide, and a floor and ceiling
 * whose spikes stay out. `BuildSpike` makes both kinds as triggers, so they register a touch and
 * leave stopping the character to the solid walls and rows. `AddTo` hangs all of it under the
 * parent and returns the two wall managers, which hold the sliding spikes.
 */
#include "game/minigames/spike_bounce/Cave.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "game/minigames/spike_bounce/SpikeBounce_CharacterController.h"

namespace zv::spike_bounce {
namespace {

constexpr int kSpikesPerWall = 10;
constexpr int kSpikesPerRow = 9;
constexpr float kSpikePitch = 0.92f;
constexpr float kSpikeWidth = 0.84f;
constexpr float kSlideTime = 0.25f;
constexpr float kWallThickness = 1;
constexpr Color kAir = Color::Hex(0xC4ECFA);
constexpr Vec2 kHalf = Cave::kHalfSize;

// The walls come after the spikes, so a retracted spike is hidden behind its wall.
enum Order { kAirOrder = -5, kViewOrder, kSnowOrder, kSpikeOrder, kWallOrder };

float PlaceInRow(int index, int count) { return (index - (count - 1) / 2.0f) * kSpikePitch; }

/// Its base lies at `at`, and it points `degrees` anticlockwise from straight up.
GameObject& BuildSpike(GameObject& parent, Vec2 at, float degrees) {
  GameObject& spike = parent.AddChild("Spike", {at, 0});
  spike.SetLocalEuler({0, 0, degrees});
  spike.SetLayer(kWallLayer);
  auto& picture = spike.Add<SpriteRenderer>("spike_bounce/spike", Vec2{kSpikeWidth, Cave::kSpikeLength});
  picture.SetPivot({0.5f, 0}).SetOrder(kSpikeOrder);
  // A little smaller than it looks, so that a graze is forgiven.
  const Vec2 sting = 0.95f * Vec2{kSpikeWidth / 2, Cave::kSpikeLength};
  spike.Add<Collider2D>(ColliderShape::Polygon({{-sting.x, 0}, {sting.x, 0}, {0, sting.y}})).SetTrigger();
  return spike;
}

/// `side` is -1 for the left wall and 1 for the right.
SpikeBounce_WallManager& BuildWall(GameObject& cave, std::string name, float side) {
  // Half a thickness outwards puts the wall's inner face exactly on the cave's edge.
  GameObject& wall = cave.AddChild(std::move(name), {side * (kHalf.x + kWallThickness / 2), 0, 0});
  const Vec2 size{kWallThickness, 2 * kHalf.y};
  wall.SetLayer(kWallLayer);
  wall.Add<Collider2D>(ColliderShape::Rectangle(size)).SetFriction(0);
  wall.Add<SpriteRenderer>("spike_bounce/wall", size).SetOrder(kWallOrder);

  // In the wall's own space the left wall's face is at 0.5 and the right's at -0.5. Moving a base
  // back by a spike's length and 0.05 leaves the tip 0.05 inside the wall.
  const float face = -side * kWallThickness / 2;
  const float retracted = face + side * (Cave::kSpikeLength + 0.05f);
  std::vector<SpikeBounce_Spike*> spikes;
  for (int i = 0; i < kSpikesPerWall; ++i) {
    // A turn of `side * 90` points left-wall spikes right (-90) and right-wall spikes left (90),
    // into the cave.
    GameObject& spike = BuildSpike(wall, {retracted, PlaceInRow(i, kSpikesPerWall)}, side * 90);
    spikes.push_back(&spike.Add<SpikeBounce_Spike>(face, kSlideTime));
  }
  return wall.Add<SpikeBounce_WallManager>(spikes);
}

/// `side` is -1 for the floor and 1 for the ceiling. It is solid too, to catch the fallen character.
void BuildSpikedRow(GameObject& cave, std::string name, float side) {
  GameObject& row = cave.AddChild(std::move(name), {0, side * kHalf.y, 0});
  // The box is shifted half its height outwards, so its solid face lies at the spikes' bases and
  // not among them.
  row.Add<Collider2D>(ColliderShape::Rectangle({2 * kHalf.x, 1})).SetCenter({0, side / 2, 0}).SetBounce(0.4f);
  for (int i = 0; i < kSpikesPerRow; ++i) BuildSpike(row, {PlaceInRow(i, kSpikesPerRow), 0}, side > 0 ? 180 : 0);

  GameObject& drift = row.AddChild("Snowdrift");
  drift.SetLocalEuler({0, 0, side > 0 ? 180 : 0});
  drift.Add<SpriteRenderer>("spike_bounce/drift", Vec2{10.2f, 0}).SetPivot({0.5f, 1}).SetOrder(kWallOrder);
}

void BuildView(GameObject& cave) {
  cave.AddChild("Air").Add<ShapeRenderer>(Shape::Rectangle(2.0f * kHalf), kAir).SetOrder(kAirOrder);
  auto& peaks =
      cave.AddChild("Peaks", {0, -kHalf.y, 0}).Add<SpriteRenderer>("spike_bounce/peaks", Vec2{2 * kHalf.x, 0});
  peaks.SetPivot({0.5f, 0}).SetOrder(kViewOrder);
  // At these speeds a flake sinks at most 0.8 × 3.5 = 2.8 in its life, so flakes start all over an
  // area 7 tall; from a thin strip they would fade near the top.
  const ParticleSettings snow{.burst = 12,
                              .rate = 6,
                              .loops = true,
                              .playsOnEnable = true,
                              .area = {2 * kHalf.x, 7, 0},
                              .direction = -kUp,
                              .spread = 20,
                              .lifetime = {2.5f, 3.5f},
                              .speed = {0.4f, 0.8f},
                              .size = {0.08f, 0.18f}};
  cave.AddChild("Snow", {0, 1.5f, 0}).Add<ParticleSystem>(snow).SetOrder(kSnowOrder);
}

}  // namespace

Cave Cave::AddTo(GameObject& parent) {
  BuildView(parent);
  const Cave cave{BuildWall(parent, "LeftWall", -1), BuildWall(parent, "RightWall", 1)};
  BuildSpikedRow(parent, "Floor", -1);
  BuildSpikedRow(parent, "Ceiling", 1);
  return cave;
}

}  // namespace zv::spike_bounce
