#pragma once

#include "engine/core/Screen.h"

namespace zv::sdk::ScreenSizeUtils {

/// From density-independent points, of which an inch has 160, to screen units.
constexpr float DPToPixels(float dp) { return Screen::kUnitsPerInch * dp / 160; }

}  // namespace zv::sdk::ScreenSizeUtils
