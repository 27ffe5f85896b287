#pragma once

#include "engine/core/Color.h"
#include "game/framework/minigame/RewardedObjectSettings.h"

// The three knives that the player can cut with: the kitchen knife, the cleaver bought with money and the golden knife
// of a rewarded ad. The selected one lies beside the plate, and its blade flashes in its colour along a cut.
namespace zv::slice {

/// The knives as rewarded items, pictured for the toolset: entry i is item i.
RewardedObjectSettings ToolItems();
/// The art of the selected knife on the table.
const char* SelectedKnifeArt();
/// The flash of the selected knife's blade.
Color SelectedBladeColor();

}  // namespace zv::slice
