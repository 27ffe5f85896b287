/*
 * Builds a chest out of simple meshes and gives it the two clips that its behaviour plays. The
 * body stands on the floor with the treasure and the hinged lid as its children, so the shake at
 * the start of the opening carries all three; the label and the ad badge hang on the chest itself
 * and keep still. Many sizes derive from kBox, so a change there moves the bands, the lid, the
 * collider and the badge together. The "Opened" event at the end of the chain is what makes the
 * chest pay.
 */
#include "game/microgames/chestroom/scene/ChestModel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/render/flat/SpriteRenderer.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/style/Palette.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Effects.h"

namespace zv::chestroom {
namespace {

constexpr Vec3 kBox{1.9f, 1.05f, 1.35f};
constexpr float kLidHeight = 0.5f;
constexpr float kBand = 0.12f;
constexpr float kOpenAngle = -110;
constexpr float kOpenTime = 1;
constexpr float kLidUp = 0.55f;
constexpr float kLabelY = 2.7f;
/// Faces the room's camera, which looks down at the floor.
constexpr Vec3 kLabelTilt{40, 0, 0};

Mesh BodyMesh(const ChestLook& look) {
  // Raised by half its height, so that the mesh's origin is on the floor and the other parts can
  // measure y from there.
  Mesh body = Mesh::RoundedBox(kBox, 0.1f).Painted(look.wood.Darker(0.2f), look.wood).Placed({0, kBox.y / 2, 0});
  // A little taller and deeper than the box, so the band stands 0.02 to 0.03 proud of the wood
  // instead of vanishing inside it.
  const Mesh band = Mesh::RoundedBox({kBand, kBox.y + 0.04f, kBox.z + 0.06f}, 0.04f).Painted(look.trim);
  // At x = -0.65 and 0.65. LidMesh uses the same offsets so that its bands line up with these;
  // change both together.
  for (const float x : {-kBox.x / 2 + 0.3f, kBox.x / 2 - 0.3f}) body.Add(band, {x, kBox.y / 2, 0});
  body.Add(Mesh::RoundedBox({kBox.x + 0.06f, kBand, kBox.z + 0.06f}, 0.04f).Painted(look.trim), {0, 0.08f, 0});
  body.Add(Mesh::RoundedBox({0.42f, 0.5f, 0.1f}, 0.06f).Painted(look.trim), {0, kBox.y - 0.2f, -kBox.z / 2 - 0.04f});
  body.Add(Mesh::Cylinder(0.07f, 0.1f, 0, 12).Painted(kInk), {0, kBox.y - 0.22f, -kBox.z / 2 - 0.1f}, {90, 0, 0});
  return body;
}

/// About its hinge at the top of the back.
Mesh LidMesh(const ChestLook& look) {
  // The turn of 90 degrees lays the cylinder's axis across the chest. Its centre is half a box
  // depth in front of the origin, which comes out over the middle of the box once AddChest hangs
  // the lid at the back edge.
  Mesh lid = Mesh::Cylinder(kBox.z / 2, kBox.x, 0.08f, 24)
                 .Painted(look.wood)
                 .Placed({0, 0, -kBox.z / 2}, {0, 0, 90}, {1, 1, kLidHeight / (kBox.z / 2)});
  const Mesh band = Mesh::Cylinder(kBox.z / 2 + 0.03f, kBand, 0, 24).Painted(look.trim);
  for (const float x : {-kBox.x / 2 + 0.3f, kBox.x / 2 - 0.3f}) {
    lid.Add(band, {x, 0, -kBox.z / 2}, {0, 0, 90}, {1, 1, (kLidHeight + 0.03f) / (kBox.z / 2 + 0.03f)});
  }
  return lid;
}

/// What shows when the lid is up: a heap of coins or gems, and the glow off them.
Mesh TreasureMesh(const ChestLook& look) {
  // Flattened to half sizes of 0.825, 0.225 and 0.525, which fit within the box's 0.95 and 0.675.
  // AddChest puts its centre at y = 0.93, so the top reaches 1.155, about 0.1 over the rim.
  Mesh heap = Mesh::Sphere(0.75f, 20)
                  .Painted(look.treasure.Darker(0.2f), look.treasure)
                  .Placed(Vec3(0), Vec3(0), {1.1f, 0.3f, 0.7f});
  const Mesh coin = Mesh::Cylinder(0.16f, 0.05f, 0.01f, 14).Painted(look.treasure.Lighter(0.2f));
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 51 degrees end at 306, close to an even ring. The ring is 0.5 wide to each
    // side but only 0.3 deep, to suit the flattened heap, and i % 3 varies the tilt between 0, 20
    // and 40 degrees.
    const Vec2 at = 0.5f * UnitVector(51.0f * static_cast<float>(i));
    heap.Add(coin, {at.x, 0.2f, at.y * 0.6f}, {20.0f * static_cast<float>(i % 3), 0, 15});
  }
  return heap;
}

void AddLabel(GameObject& label, const ChestLook& look, WorldText*& amount) {
  label.SetLocalEuler(kLabelTilt);
  label.Add<ShapeRenderer>(Shape::Rectangle({2.3f, 0.92f}, 0.46f), kChalk);
  label.AddChild("Fill", {0, 0, -0.02f}).Add<ShapeRenderer>(Shape::Rectangle({2.18f, 0.8f}, 0.4f), kInk);
  // The text starts at "0" and is handed back through the pointer, because the behaviour sets the
  // real amount when the chest opens.
  amount = &label.AddChild("Amount", {0.3f, 0, -0.05f}).Add<WorldText>("0", 0.62f, kChalk);
  label.AddChild("Money", {-0.75f, 0, -0.05f}).Add<SpriteRenderer>(look.money, Vec2(0.6f, 0));
}

/// Tells that an ad opens this one: a video mark that bobs over the lid.
void AddAdBadge(GameObject& chest) {
  GameObject& badge = chest.AddChild("AdBadge", {0, kBox.y + kLidHeight + 0.75f, 0});
  badge.SetLocalEuler(kLabelTilt);
  badge.Add<ShapeRenderer>(Shape::Circle(0.5f), kChalk);
  badge.AddChild("Icon", {0, 0, -0.05f}).Add<WorldText>("smart_display", 0.62f, kCoral).SetTypeface(Typeface::Icons);
  // Bobs between y = 2.3 and 2.55, about where the label will appear; the Open clip shrinks the
  // badge away before the label grows.
  Tween::MoveLocalY(badge, badge.LocalPosition().y + 0.25f, 0.6f).SetEase(Ease::InOutSine).PingPong().Unscaled();
}

}  // namespace

ChestParts AddChest(GameObject& parent, std::string name, const ChestLook& look) {
  GameObject& chest = parent.AddChild(std::move(name));
  // Reaches 0.1 past the box on each side and runs from y = -0.15 to 1.7, so it takes in the lid
  // but ends below the label. ChestPicker finds the chest through this collider, which therefore
  // has to sit on the chest or under it.
  chest.Add<Collider3D>(ColliderShape::Box({kBox.x + 0.2f, kBox.y + kLidHeight + 0.3f, kBox.z + 0.2f}))
      .SetTrigger()
      .SetCenter({0, (kBox.y + kLidHeight) / 2, 0});
  chest.Add<DropShadow>().OnFloor(0);
  GameObject& body = chest.AddChild("Body");
  body.Add<MeshRenderer>(BodyMesh(look), kWhite).SetGloss(0.25f);
  GameObject& treasure = body.AddChild("Treasure", {0, kBox.y - 0.12f, 0});
  treasure.Add<MeshRenderer>(TreasureMesh(look), kWhite).SetGloss(0.9f);
  GameObject& lid = body.AddChild("Lid", {0, kBox.y, kBox.z / 2});
  lid.Add<MeshRenderer>(LidMesh(look), kWhite).SetGloss(0.3f);

  if (look.isMega) AddAdBadge(chest);
  WorldText* amount = nullptr;
  GameObject& label = chest.AddChild("Label", {0, kLabelY, 0});
  AddLabel(label, look, amount);

  auto& animator = chest.Add<Animator>().Unscaled().SetDefaultClip("Closed");
  const auto swing = [&lid](float degrees) { lid.SetLocalEuler({degrees, 0, 0}); };
  // The look is copied because the clip calls this after AddChest has returned and the caller's
  // reference may be gone.
  const auto burst = [&chest, look] {
    SoundManager::PlayOneShot(look.isMega ? SoundTypes::Leaderboard : SoundTypes::QuickMath_Correct);
    kit::Burst(chest, {0, kBox.y + 0.4f, 0}, look.treasure, look.isMega ? 3.2f : 2.2f, look.isMega ? 30 : 18);
    kit::Ripple(chest, {0, kBox.y + 0.4f, 0}, kChalk, 1.6f);
  };
  // Sets the starting value of what Open moves, so that playing it undoes an opening at any stage.
  // The label's height is the exception: Open sets that itself while the label is still at scale
  // 0. A new track in Open needs its start here too.
  AnimationClip& closed = animator.AddClip("Closed", 0.01f);
  closed.Value(lid, {{0, 0}}, swing).Scale(label, {{0, 0}}).Turn(body, {{0, 0}});
  AnimationClip& open = animator.AddClip("Open", kOpenTime);
  // Only a mega chest has the badge, so the clips gain these tracks only when it is found.
  if (GameObject* badge = chest.Find("AdBadge")) {
    closed.Scale(*badge, {{0, 1}});
    open.Scale(*badge, {{0, 1}, {0.2f, 0, Ease::InBack}});
  }
  // The body shakes until 0.3 s, then the lid turns until 0.55 s, with the burst at 0.36 s on the
  // way. The label grows from 0.5 to 0.75 s, so the amount can be read before "Opened" pays it at
  // 0.8 s, while the label still rises to its full height at 1 s.
  open.Turn(body, {{0, 0}, {0.06f, 5}, {0.12f, -5}, {0.18f, 4}, {0.24f, -3}, {0.3f, 0}})
      .Value(lid, {{0.3f, 0}, {kLidUp, kOpenAngle, Ease::OutBack}}, swing)
      .Scale(label, {{0.5f, 0}, {0.75f, 1, Ease::OutBack}})
      .LocalY(label, {{0.5f, kLabelY - 0.4f}, {kOpenTime, kLabelY, Ease::OutQuad}})
      .CallAt(0.05f, [] { SoundManager::PlayOneShot(SoundTypes::MemoryChallenge_Click); })
      .CallAt(0.36f, burst)
      .EventAt(0.8f, "Opened");
  return {chest, *amount, animator};
}

}  // namespace zv::chestroom
