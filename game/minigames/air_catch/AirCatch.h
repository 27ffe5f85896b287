#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::air_catch {

/// Tap the bombs that drop on the city before they land; they come faster and fall faster, and once the game counts,
/// one that lands ends the run. The score is the number of bombs defused.
GameEntry Entry();

}  // namespace zv::air_catch
