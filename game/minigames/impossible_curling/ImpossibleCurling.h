#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::impossible_curling {

/// Impossible Curling: the player holds to charge a power bar that fills and empties in turn, and lets go to send a
/// stone down the ice; the score is how far from the flag it comes to rest.
GameEntry Entry();

}  // namespace zv::impossible_curling
