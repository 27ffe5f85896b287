/*
 * Turns a tap on the interface into a ray from the room's camera and passes it to the chest that
 * owns the collider it hits; a tap that meets no chest is dropped.
 */
#include "game/microgames/chestroom/ChestPicker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/microgames/chestroom/BaseChestBehaviour.h"

namespace zv::chestroom {

void ChestPicker::OnPointerClick(const PointerEvent& event) {
  const auto hit = Physics::RayCast(_camera, event.position);
  if (!hit) return;
  if (auto* chest = hit->collider->Object().GetInParents<BaseChestBehaviour>()) chest->OnPointerClick(event);
}

}  // namespace zv::chestroom
