#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::draw_circle {

/// Draw a circle round a dot in one stroke; the score is how round it is.
GameEntry Entry();

}  // namespace zv::draw_circle
