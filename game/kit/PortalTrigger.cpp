/*
 * Builds a portal's ring from meshes and looping sparks, and runs the single catch of a portal.
 * The constructor listens to the trigger collider; the character's first entry sets `_isUsed`,
 * calls the game's Catch, fires the animator and schedules the close, which ends by destroying the
 * portal's object.
 */
#include "game/kit/PortalTrigger.h"

#include "engine/animation/Tween.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"

namespace zv::kit {

GameObject& PortalRing(GameObject& parent, std::string name, Vec3 at, float radius, Vec3 sparkArea) {
  constexpr Color kPortalColor = Color::Hex(0xB06CFF);
  GameObject& ring = parent.AddChild(std::move(name), at);
  ring.Add<MeshRenderer>(Mesh::Torus(radius, radius * 0.17f).Painted(kPortalColor)).SetGloss(0.8f);
  // For a radius of 1 the disc ends at 0.94, within the thickness of the ring, so no gap shows
  // between them.
  ring.AddChild("Hole", {0, -0.02f, 0}).Add<MeshRenderer>(Mesh::Disc(radius * 0.94f).Painted(kInk)).SetLit(false);
  const ParticleSettings sparks{.rate = 14,
                                .loops = true,
                                .playsOnEnable = true,
                                .area = sparkArea,
                                .spread = 15,
                                .lifetime = {0.5f, 0.9f},
                                .speed = {0.6f, 1.2f},
                                .size = {0.06f, 0.14f},
                                .colors = {kPortalColor, kChalk},
                                .endScale = 0};
  ring.AddChild("Sparks").Add<ParticleSystem>(sparks);
  return ring;
}

PortalTrigger::PortalTrigger(GameObject& character, Animator& animator, Collider& trigger)
    : _character(character), _animator(animator), _portal(Object()) {
  trigger.TriggerEntered.Add(this, &PortalTrigger::OnTriggerEnter);
}

void PortalTrigger::OnTriggerEnter(Collider& other) {
  // Compares objects by address, so a collider on a child of the character does not count.
  if (_isUsed || &other.Object() != &_character) return;
  _isUsed = true;
  Catch();
  _animator.SetTrigger(kTrigger);
  // The portal is gone 2 + 0.5 = 2.5 seconds after the catch.
  Tween::DelayedCall(_portal, kStayTime, [this] {
    Tween::Scale(_portal, 0, kCloseTime).SetEase(Ease::InBack).OnComplete([this] { _portal.Destroy(); });
  });
}

}  // namespace zv::kit
