#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::target_hitter {

/// Tap each target before it has grown to full size; every hit speeds the targets up, and one that grows out ends the
/// run. The score is the number of hits.
GameEntry Entry();

}  // namespace zv::target_hitter
