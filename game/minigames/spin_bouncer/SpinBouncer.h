#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::spin_bouncer {

/// A ball bounces on the spot over a ring of tiles; the player drags across to turn the ring so that a tile is under
/// the ball whenever it comes down, with fewer tiles as the score grows.
GameEntry Entry();

}  // namespace zv::spin_bouncer
