#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::impossible_run {

/// Tap to set a runner off down a track of hurdles, and tap to jump each one as the speed keeps changing; the score is
/// the distance run.
GameEntry Entry();

}  // namespace zv::impossible_run
