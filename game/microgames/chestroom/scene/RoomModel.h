#pragma once

#include "engine/scene/GameObject.h"

namespace zv {
class Light;
}

namespace zv::chestroom {

/// The depth of the floor's back edge, where the wall stands.
inline constexpr float kBackWallZ = 5.2f;

/// A treasure vault: plank floor, a stone back wall with two torches, and a sun from high in front on the left, which
/// casts the chests' shadows back across the floor.
Light& AddRoom(GameObject& parent);

}  // namespace zv::chestroom
