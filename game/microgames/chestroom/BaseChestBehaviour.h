#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/GameObject.h"
#include "game/framework/microgame/RewardEvents.h"

namespace zv {
class Animator;
class WorldText;
}  // namespace zv

namespace zv::chestroom {

/// A chest of the chest room, which pays what it holds once its lid is up. Its animator has the clips "Closed" and
/// "Open", whose event "Opened" is the moment it pays.
class BaseChestBehaviour : public Component, public PointerHandler, public ChestEvents {
 public:
  BaseChestBehaviour(WorldText& moneyAmountText, Animator& animator);

  void OnPointerClick(const PointerEvent&) override { OnClicked(); }
  virtual bool IsRewarded() const = 0;
  virtual bool IsPrimaryScore() const = 0;
  virtual void OnClicked() = 0;
  virtual void ResetChest() = 0;

  void SetMoneyAmount(int amount);
  void PlayOpenAnimation();
  /// Pays now if its opening has begun and has not paid yet, as when the room is left before the lid is up.
  void PayIfOwed();

 protected:
  /// Shuts the lid again, with nothing owed.
  void ResetLook();

 private:
  WorldText& _moneyAmountText;
  Animator& _animator;
  int _containingMoney = 0;
  bool _isOwed = false;
};

}  // namespace zv::chestroom
