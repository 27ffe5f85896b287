#include "game/minigames/aim_jump/Jelly.h"

#include "engine/physics/Collider.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/minigames/aim_jump/Tower.h"

namespace zv::aim_jump {
namespace {

/// The eye's own units are small, so that the pupil's reach is a short way across the jelly.
constexpr float kEyeScale = 0.07f;
constexpr int kEyeSegments = 16;
constexpr int kGlintSegments = 8;

/// A drop with a flat foot and a soft round top, turned about its upright axis.
Mesh DropMesh() {
  const float w = Jelly::kHalfWidth;
  const float h = Jelly::kHalfHeight;
  const std::vector<Vec2> profile = {
      {0, -h},           {w - 0.06f, -h},   {w, -h + 0.07f},    {w + 0.01f, -0.12f}, {w - 0.03f, 0.08f},
      {w - 0.1f, 0.22f}, {w - 0.2f, 0.33f}, {0.12f, h - 0.02f}, {0, h + 0.02f}};
  return Mesh::Lathe(profile).Painted(Jelly::kColor.Darker(0.2f), Jelly::kColor.Lighter(0.25f));
}

AimJump_Eye& AddEye(GameObject& jelly) {
  GameObject& eye = jelly.AddChild("Eye", {0, 0.06f, -Jelly::kHalfWidth - 0.04f});
  eye.SetLocalScale(kEyeScale);
  // A few pixels across: more segments would not show, and the shadow and the edges go through every vertex.
  eye.AddChild("White", {0, 0, 2}).Add<MeshRenderer>(Mesh::Sphere(2.4f, kEyeSegments), kChalk).SetGloss(0.6f);
  GameObject& pupil = eye.AddChild("Pupil");
  Mesh look = Mesh::Sphere(1.05f, kEyeSegments).Placed(Vec3(0), Vec3(0), {1, 1, 0.45f}).Painted(kInk);
  look.Add(Mesh::Sphere(0.32f, kGlintSegments).Painted(kWhite), {-0.35f, 0.4f, -0.45f});
  pupil.Add<MeshRenderer>(std::move(look)).SetGloss(0.9f);
  return eye.Add<AimJump_Eye>(pupil);
}

}  // namespace

Jelly::Parts Jelly::AddTo(GameObject& world, GameAdapter& game, GameObject& rig, Vec3 at) {
  GameObject& jelly = world.AddChild("Jelly", at);
  auto& body = jelly.Add<Body3D>(BodySettings{
      .gravityScale = kGravityScale, .frozenPosition = {.z = true}, .frozenRotation = kAllAxes, .continuous = true});
  jelly.Add<Collider3D>(ColliderShape::Box({2 * kHalfWidth - 0.04f, 2 * kHalfHeight, 2 * kHalfWidth - 0.04f}))
      .SetFriction(1);
  auto& score = jelly.Add<kit::LiveScore>(game);
  auto& character = jelly.Add<AimJump_Character>(score, rig, body);
  jelly.Add<DropShadow>().OnWall(Tower::kWallZ);

  GameObject& look = jelly.AddChild("Look");
  auto& renderer = look.Add<MeshRenderer>(DropMesh()).SetGloss(0.9f);
  auto& jellyMesh = look.Add<AimJump_JellyMesh>(renderer);
  jellyMesh.SetEnabled(false);
  return {character, body, jellyMesh, AddEye(jelly)};
}

}  // namespace zv::aim_jump
