#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::shape_memory {

/// A row of shapes shows for a while and flips away; press their kinds in the order shown, one shape more each round.
GameEntry Entry();

}  // namespace zv::shape_memory
