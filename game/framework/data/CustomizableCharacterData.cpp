/*
 * Reads and writes the worn head item and the saved place straight in the preference store, and
 * searches the configured unlock order for an item that is not worn.
 */
#include "game/framework/data/CustomizableCharacterData.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/data/Saved.h"

namespace zv {
namespace {

constexpr SavedInt kRewardLevel{"__REWARDLEVELINDEXKEY__"};
constexpr SavedInt kHeadSlot{"__HEADSLOTTYPEKEY__"};

}  // namespace

int CustomizableCharacterData::RewardLevelIndex() const { return kRewardLevel.Get(); }
void CustomizableCharacterData::SetRewardLevelIndex(int index) { kRewardLevel.Set(index); }

HeadSlotTypes CustomizableCharacterData::HeadSlotType() const { return static_cast<HeadSlotTypes>(kHeadSlot.Get()); }
void CustomizableCharacterData::SetSlot(HeadSlotTypes item) { kHeadSlot.Set(static_cast<int>(item)); }

int CustomizableCharacterData::NextAvailableIndex() const {
  // Two passes: from the saved place to the end, then from 0. A saved place past the end makes the
  // first pass empty, so the second decides.
  for (const int start : {RewardLevelIndex(), 0}) {
    for (int index = start; const auto item = GameConfig::GetCustomizableCharacterRewardedItemAtLevel(index); ++index) {
      if (IsSlotNotEqual(*item)) return index;
    }
  }
  return -1;
}

}  // namespace zv
