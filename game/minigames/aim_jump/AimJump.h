#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::aim_jump {

/// Pull back and let go to launch a jelly up a column of ledges; the score is the highest ledge reached.
GameEntry Entry();

}  // namespace zv::aim_jump
