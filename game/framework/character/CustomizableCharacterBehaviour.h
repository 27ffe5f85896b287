#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/framework/data/HeadSlotTypes.h"

namespace zv {

/// The objects that show one head item of a character.
struct CharItemsWrapper {
  HeadSlotTypes ItemKey;
  std::vector<Ref<GameObject>> ItemObject;
};

/// Dresses a character model of a game in the head item that the customizable character wears. The game updates it as
/// it activates; a key may be listed more than once, and every entry of the worn item shows.
class CustomizableCharacterBehaviour : public Component {
 public:
  explicit CustomizableCharacterBehaviour(std::vector<CharItemsWrapper> headItems) : _headItems(std::move(headItems)) {}

  /// Shows the head item that is worn.
  void UpdateCharacterView();
  void UpdateCharacterView(HeadSlotTypes headItem);

 private:
  std::vector<CharItemsWrapper> _headItems;
};

}  // namespace zv
