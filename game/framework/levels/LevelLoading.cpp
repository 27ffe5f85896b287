// How the LevelManager gets from a place in the order to a running level.

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/framework/ErrorTexts.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/prompts/ConnectionCheckerManager.h"
#include "game/framework/startup/GameManager.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

using sdk::TembrixSDK;

// Tries levels until one is unlocked and has a template. A level without a template leads to the
// next index, so a main menu without one (-1) leads to place 0. Only the first level tried can
// count as a restart, because a substitute was not running before.
void LevelManager::LoadLevel(int levelIndex, bool restarted) {
  // Each locked level moves the saved counter on, so the search reaches a playable level if there is one.
  for (;; restarted = false) {
    const LevelData& level = LevelAt(levelIndex);
    const bool isLocked = !GameDataManager::ReturnIfLevelPossible(level.MiniGameType);
    if (!isLocked && HasTemplate(level, levelIndex)) return Load(level, restarted);
    // This check ends the search: indexes wrap around the order, so without a playable level the
    // loop would never stop.
    if (!HasPlayableLevel()) break;
    // The menu has no place in the order, so a locked menu goes to the saved level without moving
    // the counter.
    if (isLocked && levelIndex != kMainMenuIndex) GameDataManager::IncreaseCurrentLevelIndex();
    levelIndex = isLocked ? GameDataManager::GetCurrentLevel() : levelIndex + 1;
  }
  Log::Error("No level can be played: every game is locked or has no template");
  // Skips the lock and template checks. If the menu's template does not load either, the callback
  // in Load stops the game.
  Load(LevelAt(kMainMenuIndex), false);
}

// Asks Assets directly instead of calling HasTemplate, which would log and send an analytics event
// for each level without a template.
bool LevelManager::HasPlayableLevel() const {
  return std::any_of(_orderedLevels.begin(), _orderedLevels.end(), [this](const LevelData& level) {
    return GameDataManager::ReturnIfLevelPossible(level.MiniGameType) &&
           Assets::IsValid(_miniGamePrefabs.Of(level.MiniGameType));
  });
}

// Places past the end wrap around: with 5 ordered levels, index 7 gives place 2. The order must
// not be empty, and kMainMenuIndex is the only negative index with a meaning. The menu is looked
// up in the full list, so the order need not name it; if the list has none, `at` throws.
const LevelData& LevelManager::LevelAt(int levelIndex) const {
  if (levelIndex != kMainMenuIndex) return _orderedLevels[static_cast<size_t>(levelIndex) % _orderedLevels.size()];
  const auto isMenu = [](const LevelData& level) { return level.MiniGameType == MiniGameTypes::MainMenu; };
  return _levels.at(static_cast<size_t>(std::find_if(_levels.begin(), _levels.end(), isMenu) - _levels.begin()));
}

// The index serves only the analytics event. LoadLevel tests the lock first, so locked levels are
// not reported here.
bool LevelManager::HasTemplate(const LevelData& level, int levelIndex) const {
  if (Assets::IsValid(_miniGamePrefabs.Of(level.MiniGameType))) return true;
  Log::Write(LogType::Exception, "Address of minigame is not valid");
  TembrixSDK::SendAnalyticEvent("CG_MGS_NoMinigame_Exception",
                                {{"LevelIndex", levelIndex}, {"LevelTag", ToString(level.LevelID)}});
  Log::Write(LogType::Exception, "NO COMPATIBLE MINI GAME, ABORTING!!");
  return false;
}

void LevelManager::Load(const LevelData& level, bool restarted) {
  // The callback holds its own copy of the level, since the reference passed in may not last until
  // the asset has loaded.
  const auto start = [this, level, restarted](const MiniGameTemplate* game) {
    if (!game) return GameManager::Stop(kLoadFailedText);
    Routine::Start(*this, StartLevel(level, *game, restarted));
  };
  Assets::Load<MiniGameTemplate>(*this, _miniGamePrefabs.Of(level.MiniGameType), start);
}

// The parameters are taken by value because a coroutine keeps them across `co_await`, where
// references could dangle.
Routine LevelManager::StartLevel(LevelData level, MiniGameTemplate game, bool restarted) {
  // The session gets the saved counter, also for the main menu, whose own index is -1.
  BuildSession(level, std::move(game), GameDataManager::GetCurrentLevel());
  ListenToTheLevel(restarted);

  // The level has already been announced by now; only the start report and the interstitial
  // request wait for the connection.
  co_await ConnectionCheckerManager::WaitForConnection();
  ReportLevelStart();
  GameDataManager::GameData().addOpData.InterstitialRequested();
}

void LevelManager::ListenToTheLevel(bool restarted) {
  // Drops handlers still waiting from the previous level, so that one start or finish is not
  // passed on twice.
  UnloadLevel();
  MiniGameSystemManager::MiniGameStarted->AddOnce(this, &LevelManager::OnMiniGameStartedCallback);
  MiniGameSystemManager::MiniGameFinished->AddOnce(this, &LevelManager::OnMiniGameFinishedCallback);
  // Raised last, so that a listener which starts the game at once still reaches the two handlers
  // above.
  LevelDataLoaded->Raise(restarted);
}

// An interstitial that is about to show comes first, so that the level's time starts with it.
void LevelManager::ReportLevelStart() {
  if (TembrixSDK::IsInterstitialAdReady() && !TembrixSDK::IsInterstitialInGap()) {
    TembrixSDK::AddListener(sdk::events::kInterstitialDisplayed, this, &LevelManager::OnInterstitialDisplayed);
  } else {
    TembrixSDK::TrackLevelStart();
  }
}

void LevelManager::OnInterstitialDisplayed(const sdk::Payload&) {
  // Only the first interstitial shown after the level loads may report its start; later ones must
  // not report it again.
  TembrixSDK::RemoveListener(sdk::events::kInterstitialDisplayed, this, &LevelManager::OnInterstitialDisplayed);
  TembrixSDK::TrackLevelStart();
}

}  // namespace zv
