/*
 * Keeps one saved status for each rewarded item of a game, with the number of items taken from a
 * shared table of counts. Load completes that table and fills in the store, so it should run after
 * other counts are registered. The remaining functions check against the table and read the store
 * directly.
 */
#include "game/framework/data/RewardedItems.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace zv {
namespace {

std::string ItemKey(MiniGameTypes game, int item) { return fmt::format("{}_RewardedItem_{}", ToString(game), item); }

void MoveKey(std::string_view from, std::string_view to) {
  // Without the source key nothing happens, so running this at each start does not overwrite the
  // target with a default.
  if (!Preferences::HasKey(from)) return;
  Preferences::SetInt(to, Preferences::GetInt(from));
  Preferences::Delete(from);
}

/// Games that come with items of their own, unless a count was registered first: the knives of Slice.
constexpr std::pair<MiniGameTypes, int> kBuiltInItemCounts[] = {{MiniGameTypes::Slice, 3}};

ItemStatus Read(MiniGameTypes game, int item) {
  const ItemStatus initial = item == 0 ? ItemStatus::Selected : ItemStatus::Lock;
  // A missing entry reads as -1, and a number that is no status also falls back: item 0 starts
  // selected and the others locked.
  return EnumFromInt<ItemStatus>(Preferences::GetInt(ItemKey(game, item), -1)).value_or(initial);
}

void Write(MiniGameTypes game, int item, ItemStatus status) {
  Preferences::SetInt(ItemKey(game, item), static_cast<int>(status));
}

bool CheckGame(MiniGameTypes game) {
  if (RewardedItems::Count(game) > 0) return true;
  Log::Error("Game rewardeds are not saved in the system!");
  return false;
}

bool CheckItem(MiniGameTypes game, int item) {
  if (item >= 0 && item < RewardedItems::Count(game)) return true;
  Log::Error("Item is not saved in the system!");
  return false;
}

}  // namespace

void RewardedItems::Load() {
  for (const auto& [game, count] : kBuiltInItemCounts)
    GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount->try_emplace(game, count);
  for (const auto& [game, count] : *GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount) {
    for (int item = 0; item < count; ++item) {
      // Moving comes before reading, so that a value under "Slice0" reaches "Slice_RewardedItem_0"
      // before a default could be written there.
      MoveKey(fmt::format("{}{}", ToString(game), item), ItemKey(game, item));
      // Writing back what was read stores the initial status of a new item and leaves a valid one
      // as it was.
      Write(game, item, Read(game, item));
    }
  }
  MoveKey("__BADGE", "__PROGRESSION_DATA__");
}

int RewardedItems::Count(MiniGameTypes game) {
  const auto& counts = *GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount;
  const auto found = counts.find(game);
  return found == counts.end() ? 0 : found->second;
}

ItemStatus RewardedItems::Status(MiniGameTypes game, int item) {
  // A game without items gives None quietly; a wrong item of a known game is also logged.
  return Count(game) > 0 && CheckItem(game, item) ? Read(game, item) : ItemStatus::None;
}

bool RewardedItems::SetStatus(MiniGameTypes game, int item, ItemStatus status) {
  // Writing and flushing come before the checks, so the result tells whether the item is known,
  // not whether it was written.
  Write(game, item, status);
  Preferences::Flush();
  return CheckGame(game) && CheckItem(game, item);
}

int RewardedItems::Selected(MiniGameTypes game) {
  if (!CheckGame(game)) return 0;
  // The lowest index wins if several items are marked selected.
  for (int item = 0; item < Count(game); ++item) {
    if (Read(game, item) == ItemStatus::Selected) return item;
  }
  return 0;
}

std::vector<int> RewardedItems::Locked(MiniGameTypes game) {
  std::vector<int> items;
  for (int item = 0; item < Count(game); ++item) {
    if (Status(game, item) == ItemStatus::Lock) items.push_back(item);
  }
  return items;
}

}  // namespace zv
