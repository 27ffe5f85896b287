#pragma once

#include "game/framework/data/HeadSlotTypes.h"

namespace zv {

/// What is saved of the customizable character.
class CustomizableCharacterData {
 public:
  /// The place in the unlock order from which the next reward is sought.
  int RewardLevelIndex() const;
  void SetRewardLevelIndex(int index);

  HeadSlotTypes HeadSlotType() const;
  /// Puts the item on the character.
  void SetSlot(HeadSlotTypes item);
  bool IsSlotNotEqual(HeadSlotTypes item) const { return HeadSlotType() != item; }

  /// The first place of the unlock order, from RewardLevelIndex on and then from the start, whose item the character
  /// does not wear; -1 when there is none.
  int NextAvailableIndex() const;
};

}  // namespace zv
