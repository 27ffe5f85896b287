#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::dodge {

/// The player drags a ball about a board while hand-made levels of obstacles play one after another, and survives
/// as long as nothing touches it.
GameEntry Entry();

}  // namespace zv::dodge
