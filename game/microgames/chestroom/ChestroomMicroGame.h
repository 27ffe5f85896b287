#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/AppLocal.h"
#include "game/framework/microgame/MicroGameManager.h"
#include "game/microgames/chestroom/ChestBehaviour.h"
#include "game/microgames/chestroom/KeyBehaviour.h"
#include "game/screens/IPlixScripts.h"

namespace zv::chestroom {

/// The solid things of the room.
struct ChestroomLevel {
  std::vector<Ref<BaseChestBehaviour>> chests;  ///< Both kinds.
  std::vector<Ref<GameObject>> chestParents;    ///< The places, no more than the chests.
  std::vector<Ref<KeyBehaviour>> keyBehaviours;
};

/// The chest room: three keys, each of which opens a chest of money; three more for a rewarded ad, once; and a mega
/// chest that opens for an ad of its own. The rewarded button of `settings` offers the keys, the decline button leaves.
class ChestroomMicroGame : public MicroGameManager, public IPlixScripts {
 public:
  /// The room was left.
  Event<> ChestGameFinished;

  /// Money that ordinary chests paid since the game started.
  static int SessionScoreOnlyNonRewarded() { return *_sessionScore; }
  static int SessionSecondaryScoreOnlyNonRewarded() { return *_sessionSecondaryScore; }

  ChestroomMicroGame(MicroGameSettings settings, GameObject& mainObject, ChestroomLevel level);

 private:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void HandleRewardedButtonEvent() override;
  void DoOnRewardedAdWatched() override;
  void DoOnNoThanksClicked() override;

  void ResetGame();
  void FillRandom();
  void OnChestClicked(ChestBehaviour& chest);
  KeyBehaviour* GetUsableKey() const;
  void OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore);
  void OfferMoreKeys(bool isOffered) const;
  void PayOpeningChests() const;

  static inline AppLocal<int> _sessionScore;
  static inline AppLocal<int> _sessionSecondaryScore;

  ChestroomLevel _level;
  bool _x3KeysAreUsed = false;
  Tween _autoClose;
};

}  // namespace zv::chestroom
