/*
 * Takes a chosen game from the press to the swap of scenes. An ordinary choice waits a moment and
 * then starts the game or, if it is locked, offers a video first; a daily stage goes straight to
 * the swap. One lock is taken at the choice and released only in Abandon, so each way of failing
 * has to end there.
 */
#include "game/modes/menu/MainMenu_GameLoaderManager.h"

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/screens/Toast.h"

namespace zv::menu {
namespace {

/// Time for the pressed key to answer before the menu goes.
constexpr float kLoadDelay = 0.35f;

}  // namespace

void MainMenu_GameLoaderManager::LoadGame(MiniGameTypes type) {
  // Tests and sets the lock in one step: the first call reads false and goes on, a second reads
  // true and returns.
  if (std::exchange(_clickDisabled, true)) return;
  Tween::DelayedCall(Object(), kLoadDelay, [this, type] {
    SoundManager::PlayOneShot(SoundTypes::GameStartedSound);
    GameDataManager::GameData().IsLockedGame(type) ? OfferUnlock(type) : StartGame(type);
  });
}

void MainMenu_GameLoaderManager::LoadDailyChallenge(MiniGameTypes type, int challengeIndex) {
  if (std::exchange(_clickDisabled, true)) return;
  Swap(type, {.isDailyChallenge = true, .challengeIndex = challengeIndex});
}

void MainMenu_GameLoaderManager::OfferUnlock(MiniGameTypes type) {
  const bool isShowing = _unlockVideo.Show("UnlockGameRewarded", [this, type](bool rewarded) {
    if (!rewarded) return Abandon();
    // Recorded before the swap, so the game stays unlocked even if it then fails to load.
    GameDataManager::GameData().AddNewUnlockedGame(type);
    StartGame(type);
    MiniGameManager::SendInMiniGameAnalyticEvent("GD_UnlockedGames",
                                                 _menu.LevelParameters({{"LevelTag", ToString(type)}}));
  });
  // The callback handles a video without a reward; this handles an offer that never showed.
  // Without it the menu would ignore all later choices.
  if (!isShowing) Abandon();
}

void MainMenu_GameLoaderManager::StartGame(MiniGameTypes type) {
  // The index is worked out now and captured by value, so the callback needs nothing of the menu
  // after the swap. A game outside the order reports -1.
  Swap(type, {.onLoaded = [type, menuIndex = _order.IndexOf(type)] {
         MiniGameManager::SendInMiniGameAnalyticEvent("GD_SelectedMinigame",
                                                      {{"MenuIndex", menuIndex}, {"GameName", ToString(type)}});
       }});
}

void MainMenu_GameLoaderManager::Swap(MiniGameTypes type, GameSwap swap) {
  swap.address = Catalogue::AddressOf(type);
  swap.onFailed = [this] {
    ShowToast("That game could not be loaded");
    Abandon();
  };
  SwapGame(_menu, std::move(swap));
}

void MainMenu_GameLoaderManager::Abandon() {
  _clickDisabled = false;
  Abandoned.Raise();
}

}  // namespace zv::menu
