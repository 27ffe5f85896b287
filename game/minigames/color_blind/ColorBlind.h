#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::color_blind {

/// Tap the one square whose colour is a little stronger than the rest, before the time for the answer runs out.
GameEntry Entry();

}  // namespace zv::color_blind
