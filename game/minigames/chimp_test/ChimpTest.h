#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::chimp_test {

/// Numbers flash on a grid and hide; tap their buttons in ascending order, and each wave brings one button more.
GameEntry Entry();

}  // namespace zv::chimp_test
