/*
 * Loads micro game templates, instantiates them below its own object and lists them until they
 * finish. OpenMicroGame leads to InstantiateMicroGame, which connects all events before it
 * activates; the end comes back through OnMicroGameFinished, which unlists, announces and
 * destroys. The _isClosingAll flag remembers that someone may be waiting for the list to run
 * empty, and ReportIfAllFinished answers it. Initialize has to run first, since it sets both the
 * Instance that the slots use and the list of addresses and rules.
 */
#include "game/framework/microgame/MicroGameSystemManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/framework/ErrorTexts.h"
#include "game/framework/UIManager.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv {
namespace {

// Of the callbacks only over is called, as no micro game came to life that the others could tell
// of.
void GiveUp(const char* error, const MicroGameCallbacks& callbacks) {
  Log::Write(LogType::Error, error);
  if (callbacks.over) callbacks.over();
}

}  // namespace

void MicroGameSystemManager::Initialize(MicroGamesPrefabList list) {
  Instance = this;
  _microGames = std::move(list);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenOutsideOfMinigamesActivation(
    MicroGameTypes kind, const MicroGameOccasion& occasion) const {
  const MicroGameOpenCondition* rule = _microGames.ConditionOf(kind);
  return rule && !rule->Is2D && rule->CheckMicrogameCanBeOpened(occasion);
}

bool MicroGameSystemManager::CheckMicroGameShouldOpenInsideOfMinigamesActivation(
    MicroGameTypes kind, const MicroGameOccasion& occasion) const {
  const MicroGameOpenCondition* rule = _microGames.ConditionOf(kind);
  // One that stays open ends only with the level: as an offer it would hold play up for good.
  return rule && rule->Is2D && !rule->StaysOpen && rule->CheckMicrogameCanBeOpened(occasion);
}

std::vector<MicroGameTypes> MicroGameSystemManager::GetMicroGamesThatStaysOpenDuringGame(
    const MicroGameOccasion& occasion) const {
  std::vector<MicroGameTypes> kinds;
  for (const MicroGameConditionWrapper& entry : _microGames.Conditions) {
    if (entry.CanBeOpenedCondition.CheckMicrogameShouldBeOpenDuringGame(occasion)) kinds.push_back(entry.Kind);
  }
  return kinds;
}

void MicroGameSystemManager::OpenStayingOpenMicroGames(MiniGameManager& host, bool isRestarted) {
  // The rules are asked for all kinds before the first one opens, so opening one cannot change
  // whether the next passes.
  for (const MicroGameTypes kind : GetMicroGamesThatStaysOpenDuringGame(MicroGameOccasion::Of(host, isRestarted))) {
    OpenMicroGame(host, kind);
  }
}

void MicroGameSystemManager::OpenMicroGame(MiniGameManager& host, MicroGameTypes kind, MicroGameCallbacks callbacks) {
  if (!Assets::IsValid(_microGames.Of(kind))) return GiveUp("Address of micro game is not valid", callbacks);
  // The callbacks are captured by value, because the load may end after this call has returned.
  Assets::Load<MicroGameTemplate>(host, _microGames.Of(kind), [this, &host, kind, callbacks](const auto* prefab) {
    if (!prefab) return GiveUp(kLoadFailedText, callbacks);
    InstantiateMicroGame(*prefab, host, kind, callbacks);
  });
}

void MicroGameSystemManager::InstantiateMicroGame(const MicroGameTemplate& prefab, MiniGameManager& host,
                                                  MicroGameTypes kind, const MicroGameCallbacks& callbacks) {
  MicroGameManager& microGame = prefab.Instantiate(Object());
  // Has to be set before it can close: ClosesLate finds the rule by it, and the analytic event at
  // deactivation names it.
  microGame.MicroGameType = kind;
  microGame.Started.AddOnce(this, [](MicroGameManager& started) { MicroGameStarted->Raise(started); });
  // Keep this ahead of the over callback bound below, which is meant to run when the micro game is
  // already unlisted and gone.
  microGame.Finished.AddOnce(this, &MicroGameSystemManager::OnMicroGameFinished);

  const auto bind = [this](auto& event, const std::function<void()>& callback) {
    // An empty callback is left out, since calling an empty std::function throws.
    if (callback) event.AddOnce(this, callback);
  };
  bind(microGame.BeforeActivatedFinished, callbacks.beforeActivation);
  bind(microGame.AfterActivatedFinished, callbacks.afterActivation);
  bind(microGame.BeforeDeactivatedFinished, callbacks.beforeDeactivation);
  bind(microGame.AfterDeactivatedFinished, callbacks.afterDeactivation);
  bind(microGame.Finished, callbacks.over);

  if (microGame.Is2DGame()) UIManager::Instance->Set2DMicroGameUnderOverlay(microGame.Root());
  // Listed before it is activated, so that one that ends during its own activation is found and
  // erased, not added after it has finished.
  _openMicroGames.emplace_back(microGame);
  microGame.ActivateMicroGame(host);
}

void MicroGameSystemManager::OnMicroGameFinished(MicroGameManager& microGame, bool rewardedWatched) {
  // Unlisted before the event is raised, so that a listener asking for OpenMicroGames no longer
  // sees it.
  std::erase(_openMicroGames, Ref(microGame));
  MicroGameFinished->Raise(rewardedWatched);
  microGame.Root().Destroy();
  ReportIfAllFinished();
}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameFinish() {
  // With none open the flag stays down, and AllMicroGamesFinished is left to the delayed finish.
  _isClosingAll = !_openMicroGames.empty();
  // OpenMicroGames returns a copy, which the loop needs: one that closes at once erases itself
  // from _openMicroGames meanwhile.
  for (const Ref<MicroGameManager>& microGame : OpenMicroGames()) {
    if (microGame && !microGame->IsClosing() && !ClosesLate(*microGame)) microGame->HandleMicroGameClosing(false);
  }
}

void MicroGameSystemManager::CloseMicroGamesOnMiniGameDelayedFinish() {
  // Set even when none is open, so that the report below raises the event at once. If one is still
  // playing its closing animation, the event comes later, from the last OnMicroGameFinished.
  _isClosingAll = true;
  for (const Ref<MicroGameManager>& microGame : OpenMicroGames()) {
    if (microGame && ClosesLate(*microGame)) microGame->ForceMicroGameClosing(false);
  }
  ReportIfAllFinished();
}

void MicroGameSystemManager::CloseMicroGamesOfDisposedMiniGame() {
  _isClosingAll = false;  // Whoever waited for them went with the game.
  for (const Ref<MicroGameManager>& microGame : OpenMicroGames()) {
    // ForceMicroGameClosing would leave one that is already closing to its animation. This ends it
    // now, and a later call from that animation finds _isActive cleared and does nothing.
    if (microGame) microGame->DeActivateMicroGame(false);
  }
}

bool MicroGameSystemManager::ClosesLate(const MicroGameManager& microGame) const {
  const MicroGameOpenCondition* rule = _microGames.ConditionOf(microGame.MicroGameType);
  // A kind without a rule counts as not late, and is closed as the game finishes.
  return rule && rule->CloseOnMiniGameDelayedFinish;
}

// Also one that the player closed just before the game finished is waited for.
void MicroGameSystemManager::ReportIfAllFinished() {
  // The flag is lowered only once the list is empty, and before the event is raised, so each
  // request to close is answered at most once.
  if (_openMicroGames.empty() && std::exchange(_isClosingAll, false)) AllMicroGamesFinished->Raise();
}

}  // namespace zv
