#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::balance_it {

/// Slide a tray to catch the balls that drop onto it, one every few seconds, and keep them all on it; the score is
/// the time until the first one reaches the floor.
GameEntry Entry();

}  // namespace zv::balance_it
