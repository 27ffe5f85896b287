/*
 * Replaces the running game by another whose template is loaded first, so a failed load leaves the
 * old game untouched. SwapToListedGame looks up the address and hands over to SwapGame, which
 * loads the template, takes a picture of the old game and lets Replace change the two over in one
 * go.
 */
#include "game/framework/minigame/GameSwap.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/framework/ErrorTexts.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"

namespace zv {
namespace {

void Fail(const GameSwap& swap, const char* reason) {
  Log::Write(LogType::Error, reason);
  if (swap.onFailed) swap.onFailed();
}

void Replace(MiniGameManager& current, const MiniGameTemplate& next, const GameSwap& swap) {
  current.Object().SetActive(false);
  // Before the new game starts, so that its start event carries the raised level number.
  if (swap.completesChallenge) current.ChallengeComplete();
  // The new game goes under the old one's parent, so the old one must not be destroyed earlier.
  next.Instantiate(*current.Object().Parent())
      .InitializeChallenge(swap.isDailyChallenge, swap.challengeIndex, 0, swap.isRestarted);
  current.Object().Destroy();
  // Those that stayed open beside the game that has gone would otherwise stay over the next one.
  if (MicroGameSystemManager::Instance) MicroGameSystemManager::Instance->CloseMicroGamesOfDisposedMiniGame();
  if (swap.requestsInterstitial) GameDataManager::GameData().addOpData.InterstitialRequested();
}

}  // namespace

void SwapGame(MiniGameManager& current, GameSwap swap) {
  Assets::Load<MiniGameTemplate>(current, swap.address, [&current, swap](const MiniGameTemplate* next) {
    if (!next) return Fail(swap, kLoadFailedText);
    if (swap.onLoaded) swap.onLoaded();
    // An instant snapshot calls back before it returns, which is why the lambda may capture by
    // reference.
    MiniGameSystemManager::Snapshot(current.MiniGameCamera(), true, [&] { Replace(current, *next, swap); });
  });
}

void SwapToListedGame(MiniGameManager& current, MiniGameTypes type, GameSwap swap) {
  if (!Assets::IsValid(MiniGamesPrefabList::kAddress)) return Fail(swap, kInvalidMiniGamesListText);
  const auto swapToEntry = [&current, type, swap](const MiniGamesPrefabList* list) mutable {
    if (!list) return Fail(swap, kLoadFailedText);
    swap.address = list->Of(type);
    SwapGame(current, std::move(swap));
  };
  Assets::Load<MiniGamesPrefabList>(current, MiniGamesPrefabList::kAddress, swapToEntry);
}

}  // namespace zv
