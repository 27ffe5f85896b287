#include "game/minigames/aim_jump/Tower.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Batch.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/minigames/aim_jump/AimJump_Markers.h"

namespace zv::aim_jump {
namespace {

constexpr float kWallWidth = 12;
constexpr float kBandHeight = 16;
/// Where the wall reaches its last colour; few climbs go higher.
constexpr float kTopColorHeight = 300;
constexpr float kTriggerHeight = 0.16f;
constexpr float kGrip = 1;
/// The wall's colours from the foot to the top. All are light, so that the score in dark ink reads on every one.
constexpr Color kWallColors[] = {Color::Hex(0xBFEBDD), Color::Hex(0xA9DDF2), Color::Hex(0xC3C6F7),
                                 Color::Hex(0xDCC6F2), Color::Hex(0xF6D0E2), Color::Hex(0xFFE2C4)};
constexpr Color kLedgeColors[] = {kCoral, kAmber, kMint, kLilac, Color::Hex(0xFF9BC8)};
constexpr Color kGrass = Color::Hex(0x49C98A);
constexpr Color kSoil = Color::Hex(0x8C5A3C);

enum Order { kWallOrder = -20, kSpeckOrder };

Color WallColorAt(float share) {
  const float place = glm::clamp(share, 0.0f, 1.0f) * (std::size(kWallColors) - 1);
  const size_t below = std::min(static_cast<size_t>(place), std::size(kWallColors) - 2);
  return Lerp(kWallColors[below], kWallColors[below + 1], place - static_cast<float>(below));
}

/// Soft round marks scattered over a band of the wall. One renderer holds them all, so that the camera weighs the
/// band's marks once a frame rather than each of them.
class Specks final : public ChainedRenderer<Specks> {
 public:
  struct Speck {
    Vec2 at;
    float radius;
    float opacity;
  };

  /// The extent starts as the band's, in which the marks lie, and grows by the part of a mark that crosses its edge.
  Specks(std::vector<Speck> specks, const Bounds2D& band) : _specks(std::move(specks)), _extent(band) {
    for (const Speck& speck : _specks) {
      _extent = {glm::min(_extent.min, speck.at - speck.radius), glm::max(_extent.max, speck.at + speck.radius)};
    }
  }

  void Draw(Batch& batch) override {
    for (const Speck& speck : _specks)
      batch.DrawCircle(speck.at, speck.radius, {.color = kWhite.WithAlpha(speck.opacity)});
  }
  std::optional<Bounds2D> Extent() const override { return _extent; }

 private:
  std::vector<Speck> _specks;
  Bounds2D _extent;
};

/// Bands of colour up the wall, with soft round marks scattered over them.
void AddWall(GameObject& world, float height) {
  GameObject& wall = world.AddChild("Wall", {0, 0, Tower::kWallZ});
  RandomStream specks(3);
  for (float bottom = Tower::kGroundTop - kBandHeight / 2; bottom < height; bottom += kBandHeight) {
    const Color low = WallColorAt(bottom / kTopColorHeight);
    const Color high = WallColorAt((bottom + kBandHeight) / kTopColorHeight);
    GameObject& band = wall.AddChild("Band", {0, bottom + kBandHeight / 2, 0});
    // A hair taller than its place, so that no seam shows between two bands.
    band.Add<ShapeRenderer>(Shape::Rectangle({kWallWidth, kBandHeight + 0.02f}), kWhite)
        .SetGradient(high, low)
        .SetOrder(kWallOrder);
    std::vector<Specks::Speck> marks;
    for (int i = 0; i < 14; ++i) {
      const Vec2 at{specks.Real(-kWallWidth / 2, kWallWidth / 2), specks.Real(-kBandHeight / 2, kBandHeight / 2)};
      const float radius = specks.Real(0.06f, 0.2f);
      marks.push_back({at, radius, specks.Real(0.18f, 0.4f)});
    }
    const Bounds2D extent = CenteredBounds(Vec2(0), {kWallWidth, kBandHeight});
    band.AddChild("Specks").Add<Specks>(std::move(marks), extent).SetOrder(kSpeckOrder);
  }
}

Ground& AddGround(GameObject& world) {
  constexpr Vec3 kSize{9, 6, 2.4f};
  GameObject& ground = world.AddChild("Ground", {0, Tower::kGroundTop - kSize.y / 2, 0.5f});
  Mesh look = Mesh::RoundedBox(kSize, 0.2f).Painted(kSoil.Darker(0.15f), kSoil);
  look.Add(Mesh::RoundedBox({kSize.x + 0.1f, 0.32f, kSize.z + 0.1f}, 0.14f).Painted(kGrass),
           {0, kSize.y / 2 - 0.1f, 0});
  ground.Add<MeshRenderer>(std::move(look)).SetGloss(0.15f);
  return ground.Add<Ground>(ground.Add<Collider3D>(ColliderShape::Box(kSize)).SetFriction(kGrip));
}

/// Ledges differ only in colour, and a tower has many: each colour's mesh is made once and copied.
const Mesh& LedgeLook(int index) {
  static const auto kLooks = [] {
    const Mesh shape = Mesh::RoundedBox(Tower::kPlatformSize, 0.12f);
    std::array<Mesh, std::size(kLedgeColors)> looks;
    for (size_t i = 0; i < looks.size(); ++i) {
      looks[i] = shape.Painted(kLedgeColors[i].Darker(0.18f), kLedgeColors[i].Lighter(0.2f));
    }
    return looks;
  }();
  return kLooks[index % kLooks.size()];
}

}  // namespace

Ground& Tower::AddTo(GameObject& world, float height) {
  AddWall(world, height);
  return AddGround(world);
}

GameObject& Tower::AddPlatform(GameObject& parent, Vec3 localPosition, int index) {
  GameObject& platform = parent.AddChild("Platform" + std::to_string(index + 1), localPosition);
  platform.Add<MeshRenderer>(LedgeLook(index)).SetGloss(0.55f);
  platform.Add<DropShadow>().OnWall(kWallZ).SetColor(kLedgeShadow);
  platform.Add<Collider3D>(ColliderShape::Box(kPlatformSize)).SetFriction(kGrip);

  GameObject& top = platform.AddChild("Top", {0, (kPlatformSize.y + kTriggerHeight) / 2, 0});
  top.Add<Collider3D>(ColliderShape::Box({kPlatformSize.x, kTriggerHeight, kPlatformSize.z})).SetTrigger();
  top.Add<AimJump_Platform>();
  return platform;
}

void Tower::AddEdges(GameObject& rig, float viewHalfHeight) {
  constexpr float kTall = 40;
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& edge = rig.AddChild(side < 0 ? "LeftEdge" : "RightEdge", {side * kSideX, 0, 0});
    edge.Add<Collider3D>(ColliderShape::Box({2 * kEdgeHalfWidth, kTall, 4})).SetTrigger();
    edge.Add<AimJump_Sides>();
  }
  GameObject& border = rig.AddChild("LowerBorder", {0, -viewHalfHeight - 0.7f, 0});
  border.Add<Collider3D>(ColliderShape::Box({4 * kSideX, 0.6f, 4})).SetTrigger();
  border.Add<AimJump_LowerBorder>();
}

}  // namespace zv::aim_jump
