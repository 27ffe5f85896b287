#pragma once

#include "engine/core/Color.h"
#include "game/microgames/chestroom/BaseChestBehaviour.h"

namespace zv::chestroom {

struct ChestLook {
  Color wood;
  Color trim;
  Color treasure;
  const char* money;  ///< The sprite beside the amount.
  bool isMega = false;
};

/// What a chest's behaviour is made of.
struct ChestParts {
  GameObject& chest;
  WorldText& amount;
  Animator& animator;
};

/// A wooden chest with banded edges and a lid that swings back on its hinge, standing on the floor (y = 0) of its
/// object, with the money it holds shown over it once open.
ChestParts AddChest(GameObject& parent, std::string name, const ChestLook& look);

}  // namespace zv::chestroom
