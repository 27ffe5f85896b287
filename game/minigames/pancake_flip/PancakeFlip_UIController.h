#pragma once

#include "game/kit/LiveScore.h"

namespace zv::pancake_flip {

/// The flip count, on the canvas.
using PancakeFlip_UIController = kit::LiveScore;

}  // namespace zv::pancake_flip
