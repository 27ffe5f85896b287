#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::pancake_flip {

/// Toss a pancake from a pan and catch it again; the score is the number of times it lands turned over.
GameEntry Entry();

}  // namespace zv::pancake_flip
