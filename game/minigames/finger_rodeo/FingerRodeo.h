#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::finger_rodeo {

/// Finger Rodeo: the player keeps a finger on a circle that bucks about the ring, faster and faster, for as long as
/// they can.
GameEntry Entry();

}  // namespace zv::finger_rodeo
