#pragma once

#include "game/framework/RewardedOffer.h"
#include "game/framework/minigame/GameSwap.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/modes/menu/MenuOrder.h"

namespace zv::menu {

/// Leads from the menu into a game. From a choice until it has failed, further choices are ignored.
class MainMenu_GameLoaderManager final : public Component {
 public:
  /// The chosen game stayed locked or did not load, and the player may choose again.
  Event<> Abandoned;

  MainMenu_GameLoaderManager(MiniGameManager& menu, const MenuOrder& order) : _menu(menu), _order(order) {}

  /// Starts the game after a moment; a locked one first takes a rewarded ad.
  void LoadGame(MiniGameTypes type);
  /// Starts the game as that stage of the daily challenge, locked or not.
  void LoadDailyChallenge(MiniGameTypes type, int challengeIndex);
  bool IsLoading() const { return _clickDisabled; }

 private:
  void OfferUnlock(MiniGameTypes type);
  void StartGame(MiniGameTypes type);
  void Swap(MiniGameTypes type, GameSwap swap);
  void Abandon();

  MiniGameManager& _menu;
  const MenuOrder& _order;
  RewardedOffer _unlockVideo;
  bool _clickDisabled = false;
};

}  // namespace zv::menu
