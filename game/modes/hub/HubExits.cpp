// How the hub leaves its game: for the next one, the same one again, or the menu.

#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/GameSwap.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/prompts/RateUsManager.h"
#include "game/modes/hub/EndChallenge_UIController.h"
#include "game/modes/hub/buttons/ButtonTemplates.h"
#include "game/screens/overlays/MiniGameDescriptionOverlayUI.h"

namespace zv {
namespace {

constexpr float kPulseTime = 0.2f;

// The call has its own timer, since another motion of the key would cancel the pulse.
void PulseThen(GameObject& key, std::function<void()> call) {
  kit::Pulse(key);
  Tween::DelayedCall(key, kPulseTime, std::move(call));
}

}  // namespace

// The gate for each way out: the first caller gets true, and later ones get false until a failed
// load calls Stay. The swap only starts after the pulse, so without this a second press in between
// would start another.
bool EndChallenge_UIController::BeginLeaving() {
  if (_isLeaving) return false;
  SetLeaving(true);
  MiniGameDescriptionOverlayUI::Close();
  // Otherwise the countdown would run on while the player leaves by another key. Stay does not
  // start it again.
  _parts.nextChallengeButton.StopCountdown();
  return true;
}

void EndChallenge_UIController::SetLeaving(bool isLeaving) {
  _isLeaving = isLeaving;
  // Unlocking makes each button found here interactable, whatever it was before the lock. A key
  // that has to stay dead after a failed load needs to be held back by other means.
  for (Button* button : Object().GetAllInChildren<Button>()) button->SetInteractable(!isLeaving);
}

void EndChallenge_UIController::OnNextChallengeClicked() {
  if (!BeginLeaving()) return;
  GameDataManager::GameData().SetIfCameFromMenu(false);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  NextChallengeButton& next = _parts.nextChallengeButton;
  PulseThen(next.Object(), [&next] { next.NextChallengeClick(); });
}

// Serves both the hub's retry key and the restart of the daily panel. The session is counted after
// the gate, so a double press counts once.
void EndChallenge_UIController::RestartGame() {
  if (!BeginLeaving()) return;
  RateUsManager::OnLevelSessionCompleted(true);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  PulseThen(_parts.tryAgainButton.Object(), [this] { InstantiateGame(); });
}

void EndChallenge_UIController::InstantiateGame() {
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_TryAgainClicked", _manager.LevelParameters());
  // The daily flag and index go along, so that a restarted stage is again judged against its own
  // target.
  SwapToListedGame(_manager, _manager.GameType(),
                   {.isDailyChallenge = _isDailyChallenge,
                    .challengeIndex = _dailyChallengeIndex,
                    .isRestarted = true,
                    .requestsInterstitial = true,
                    .onFailed = [this] { Stay(); }});
}

void EndChallenge_UIController::LeaveForMenu(bool isGoingDailyChallenge) {
  if (!BeginLeaving()) return;
  BackToMainMenuButton& back = _parts.backToMainMenuButton;
  // A failure comes back through the key's LoadFailed event, which the constructor ties to Stay.
  PulseThen(back.Object(), [&back, isGoingDailyChallenge] { back.BackToMenu(isGoingDailyChallenge); });
}

}  // namespace zv
