#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "game/microgames/chestroom/BaseChestBehaviour.h"

namespace zv::chestroom {

/// An ordinary chest, which a key opens.
class ChestBehaviour : public BaseChestBehaviour {
 public:
  /// A closed chest was tapped.
  static inline AppLocal<Event<ChestBehaviour&>> ChestClicked;

  ChestBehaviour(WorldText& moneyAmountText, Animator& animator, bool isPrimaryScore)
      : BaseChestBehaviour(moneyAmountText, animator), _isPrimaryScore(isPrimaryScore) {}

  bool IsRewarded() const override { return false; }
  bool IsPrimaryScore() const override { return _isPrimaryScore; }
  void OnClicked() override;
  void ResetChest() override;
  /// Fills it with money, and lifts the lid.
  void Open();

 private:
  bool _isPrimaryScore;
  bool _isOpened = false;
};

}  // namespace zv::chestroom
