#pragma once

#include "engine/core/NamedEnum.h"

namespace zv {

/// Where the player stands with one rewarded item of a game. Saved by number.
ZV_NAMED_ENUM(ItemStatus, Selected, Unlock, Lock, None);

}  // namespace zv
