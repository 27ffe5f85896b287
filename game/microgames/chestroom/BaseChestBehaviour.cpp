/*
 * Holds the payment that both kinds of chest share: opening marks the money as owed, and the
 * animator's "Opened" event or an early PayIfOwed settles it, whichever comes first. The amount
 * has to be set before the opening starts, since the payment raises whatever is stored at that
 * moment.
 */
#include "game/microgames/chestroom/BaseChestBehaviour.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/text/WorldText.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::chestroom {

BaseChestBehaviour::BaseChestBehaviour(WorldText& moneyAmountText, Animator& animator)
    : _moneyAmountText(moneyAmountText), _animator(animator) {
  _animator.EventReached.Add(this, [this](const std::string& name) {
    if (name == "Opened") PayIfOwed();
  });
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
  _containingMoney = amount;
  _moneyAmountText.SetText(fmt::format("{0}", amount));
}

void BaseChestBehaviour::PlayOpenAnimation() {
  _isOwed = true;
  VibrationManager::Vibrate(HapticKind::Success);
  _animator.SetTrigger("Open");
}

void BaseChestBehaviour::PayIfOwed() {
  // The flag is cleared before the event is raised, so a second call, even one made by a listener,
  // pays nothing.
  if (std::exchange(_isOwed, false)) ChestOpened->Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
}

void BaseChestBehaviour::ResetLook() {
  // Money still owed is dropped here, so whoever wants it paid calls PayIfOwed first.
  _isOwed = false;
  _animator.Play("Closed");
}

}  // namespace zv::chestroom
