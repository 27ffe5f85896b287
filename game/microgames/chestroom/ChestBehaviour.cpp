/*
 * Lets an ordinary chest report a tap through the shared ChestClicked event and leaves it to the
 * listener, which holds the keys, to call Open.
 */
#include "game/microgames/chestroom/ChestBehaviour.h"

#include "engine/core/Random.h"
#include "game/framework/config/GameConfig.h"

namespace zv::chestroom {

void ChestBehaviour::OnClicked() {
  if (!_isOpened) ChestClicked->Raise(*this);
}

void ChestBehaviour::ResetChest() {
  _isOpened = false;
  ResetLook();
}

void ChestBehaviour::Open() {
  _isOpened = true;
  // The upper bound is left out of the draw, so the + 1 lets the maximum come up: limits of 10 and
  // 20 draw from Int(10, 21).
  SetMoneyAmount(Random::Int(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore() + 1));
  PlayOpenAnimation();
}

}  // namespace zv::chestroom
