#pragma once

#include <string_view>

#include "game/framework/MiniGameTypes.h"

namespace zv::popups {

/// A locked item of the game, picked at random; -1 when it has none.
int PickLockedItem(MiniGameTypes game);
/// Selects the item in place of the selected one, which stays unlocked. Nothing for -1.
void GrantItem(MiniGameTypes game, int item);
/// Sends a button's analytics event, unless there is none to send.
void Report(std::string_view event);

}  // namespace zv::popups
