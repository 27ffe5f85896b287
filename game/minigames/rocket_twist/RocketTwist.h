#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::rocket_twist {

/// Tap as the spinning rocket faces a gap, to dash up the shaft through the gates; the score is the gates passed.
GameEntry Entry();

}  // namespace zv::rocket_twist
