#pragma once

#include "engine/scene/GameObject.h"
#include "game/modes/menu/MenuOrder.h"

namespace zv::menu {

/// Fills `page` with the player's trophies, one for each category, the daily challenges and versus, and a share key.
void BuildTrophySummary(GameObject& page, const MenuOrder& order);

}  // namespace zv::menu
