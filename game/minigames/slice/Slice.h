#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::slice {

/// Cut a cake into four with straight swipes; the score is how fair the shares are.
GameEntry Entry();

}  // namespace zv::slice
