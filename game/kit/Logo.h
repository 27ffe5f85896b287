#pragma once

#include "engine/ui/Rect.h"

namespace zv::kit {

/// The size for which the logo is drawn. At another height, it keeps these proportions.
inline constexpr Vec2 kLogoSize{820, 200};

/// The open ring with its dot, and the game's name beside it.
GameObject& Logo(GameObject& parent, const Place& place);

}  // namespace zv::kit
