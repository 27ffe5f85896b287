#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::quick_math {

/// Of two sums and products, press the greater one, faster and on bigger numbers at each right answer; the score is
/// the number of right answers.
GameEntry Entry();

}  // namespace zv::quick_math
