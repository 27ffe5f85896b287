/*
 * Switches each listed object on or off by comparing its entry's key with the head item, so an
 * item without an entry hides them all.
 */
#include "game/framework/character/CustomizableCharacterBehaviour.h"

#include "game/framework/data/GameDataManager.h"

namespace zv {

void CustomizableCharacterBehaviour::UpdateCharacterView() { UpdateCharacterView(GameDataManager::HeadSlotType()); }

void CustomizableCharacterBehaviour::UpdateCharacterView(HeadSlotTypes headItem) {
  for (const CharItemsWrapper& entry : _headItems) {
    for (const Ref<GameObject>& object : entry.ItemObject) {
      // An object listed under two keys ends up as the later entry sets it.
      if (object) object->SetActive(entry.ItemKey == headItem);
    }
  }
}

}  // namespace zv
