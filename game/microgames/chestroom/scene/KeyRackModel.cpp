/*
 * Hangs a row of three keys on a board and gives each the clips that KeyBehaviour triggers. The
 * scale is animated on the key and the turn on its inner look, so each clip track has an object to
 * itself. The order of the returned list is the order in which the room spends the keys, from the
 * left.
 */
#include "game/microgames/chestroom/scene/KeyRackModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/KeyMesh.h"

namespace zv::chestroom {
namespace {

constexpr int kKeys = 3;
constexpr float kSpacing = 2.1f;
constexpr float kKeyScale = 0.95f;
constexpr Color kBoard = Color::Hex(0x6E4530);
constexpr float kUseTime = 0.45f;
constexpr float kResetTime = 0.35f;

KeyBehaviour& AddKey(GameObject& rack, int index) {
  // Centres the row on the board: with three keys, index 0, 1 and 2 give x = -2.1, 0 and 2.1. The
  // 2.0f keeps the half when the number of keys is even.
  const float x = kSpacing * (static_cast<float>(index) - (kKeys - 1) / 2.0f);
  rack.AddChild("Peg" + std::to_string(index), {x, 0.5f, -0.2f})
      .Add<MeshRenderer>(Mesh::Cylinder(0.1f, 0.3f, 0.03f, 12).Painted(kBoard.Darker(0.4f)), kWhite);
  GameObject& key = rack.AddChild("Key" + std::to_string(index), {x, 0, -0.35f});
  GameObject& look = key.AddChild("Look");
  look.SetLocalEuler({0, 0, -90});
  look.Add<MeshRenderer>(kit::KeyMesh(), kWhite).SetGloss(0.8f);
  look.SetLocalPosition({0, 0.2f, 0});
  // Set by hand because this animator has no default clip, so the key has to look right before any
  // clip has played.
  key.SetLocalScale(kKeyScale);

  auto& animator = key.Add<Animator>().Unscaled();
  // The key swells to 1.3 times its size, then shrinks to nothing while it spins from -90 to 270
  // degrees. That is one full turn, so it ends facing as it began and Reset can start from -90.
  animator.AddClip("Use", kUseTime)
      .Scale(key, {{0, kKeyScale}, {0.12f, kKeyScale * 1.3f, Ease::OutQuad}, {kUseTime, 0, Ease::InBack}})
      .Turn(look, {{0, -90}, {kUseTime, 270, Ease::InQuad}})
      .CallAt(0, [] { SoundManager::PlayOneShot(SoundTypes::TapOnTime_Tap); });
  // Starts from scale 0, so a key that was never used also vanishes for a moment and grows back
  // when the room resets.
  animator.AddClip("Reset", kResetTime)
      .Scale(key, {{0, 0}, {kResetTime, kKeyScale, Ease::OutBack}})
      .Turn(look, {{0, -90}});
  return key.Add<KeyBehaviour>(animator);
}

}  // namespace

std::vector<Ref<KeyBehaviour>> AddKeyRack(GameObject& parent, Vec3 at) {
  GameObject& rack = parent.AddChild("KeyRack", at);
  // The width follows from the number of keys: 2.1 * 3 + 0.4 = 6.7, which leaves 1.25 from the
  // centre of an outer key to the board's edge.
  rack.Add<MeshRenderer>(Mesh::RoundedBox({kSpacing * kKeys + 0.4f, 2.4f, 0.3f}, 0.15f).Painted(kBoard), kWhite)
      .SetGloss(0.15f);
  std::vector<Ref<KeyBehaviour>> keys;
  for (int index = 0; index < kKeys; ++index) keys.emplace_back(AddKey(rack, index));
  return keys;
}

}  // namespace zv::chestroom
