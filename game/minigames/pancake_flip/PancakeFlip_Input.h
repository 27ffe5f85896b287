#pragma once

#include "game/input/TapInput.h"

namespace zv::pancake_flip {

/// A finger that comes down holds the pan up, and lifting it lets the pan down.
using PancakeFlip_Input = TapInput;

}  // namespace zv::pancake_flip
