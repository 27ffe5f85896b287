/*
 * Keeps each knife's toolset icon, table art and blade colour in one table that the player's
 * selection indexes, so picture and flash match. The table's order is the item numbering: moving
 * an entry changes which knife a selection means, and the first is also the fallback.
 */
#include "game/minigames/slice/Tools.h"

#include "engine/ui/style/Palette.h"
#include "game/framework/data/GameDataManager.h"

namespace zv::slice {
namespace {

struct Tool {
  const char* icon;
  const char* art;
  Color blade;
};

constexpr Tool kTools[] = {
    {"slice/tool_knife", "slice/knife", kWhite},
    {"slice/tool_cleaver", "slice/cleaver", Color::Hex(0xC9D2E8)},
    {"slice/tool_golden_knife", "slice/golden_knife", kAmber},
};
constexpr int kPrice = 250;

/// An item beyond the knives, which no reward gives in this game, cuts with the kitchen knife.
const Tool& Selected() {
  // As an unsigned number, a negative item would be huge and fail the same check.
  const auto item = static_cast<size_t>(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::Slice));
  return item < std::size(kTools) ? kTools[item] : kTools[0];
}

}  // namespace

RewardedObjectSettings ToolItems() {
  RewardedObjectSettings items{.HasRewardedObjects = true,
                               .ObjectPrizeForRewardedObjectPopupWithMoney = kPrice,
                               .RewardedObjectsShowIs2D = true};
  for (const Tool& tool : kTools) items.RewardedObjectSprites.emplace_back(tool.icon);
  return items;
}

const char* SelectedKnifeArt() { return Selected().art; }

Color SelectedBladeColor() { return Selected().blade; }

}  // namespace zv::slice
