#pragma once

#include "game/microgames/chestroom/KeyBehaviour.h"

namespace zv::chestroom {

/// A wooden board on the wall with three golden keys on pegs, which spin away as they are used.
std::vector<Ref<KeyBehaviour>> AddKeyRack(GameObject& parent, Vec3 at);

}  // namespace zv::chestroom
