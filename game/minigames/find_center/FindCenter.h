#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::find_center {

/// Pin three gliding paper figures through their centres; the score is how near the pins come, on average.
GameEntry Entry();

}  // namespace zv::find_center
