#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::catch_the_fly {

/// Squash the fly that buzzes round the table: the first tap starts the clock and the fly, the catch stops both. The
/// score is the time it took, lower is better.
GameEntry Entry();

}  // namespace zv::catch_the_fly
