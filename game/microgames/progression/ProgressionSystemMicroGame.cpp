#include "game/microgames/progression/ProgressionSystemMicroGame.h"

#include <optional>

#include "engine/core/AppLocal.h"
#include "engine/storage/Preferences.h"
#include "game/framework/LevelResultParameters.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"

namespace zv::progression {
namespace {

using Progression = ProgressionSystemMicroGame;

/// The level whose close completed a cycle, until the game reports its end.
struct DueBadge {
  int levelIndex;
  LevelIDs levelTag;
};
AppLocal<std::optional<DueBadge>> dueBadge;

void CountBadge(MiniGameTypes, const LevelResultParameters&) {
  const DueBadge due = *std::exchange(*dueBadge, std::nullopt);
  const int badges = Preferences::GetInt(Progression::kPrefKey) + 1;
  Preferences::SetInt(Progression::kPrefKey, badges);
  Preferences::Flush();
  MiniGameManager::SendInMiniGameAnalyticEvent(
      "GD_CollectBadge",
      {{"LevelIndex", due.levelIndex}, {"LevelTag", std::string(ToString(due.levelTag))}, {"BadgeID", badges}});
}

/// The game reports its end after the bar is gone, so the count waits with the game's system manager, which stays;
/// and once only, however many bars closed on the way.
void CountBadgeWhenTheGameEnds() {
  if (dueBadge->has_value() || !MiniGameSystemManager::Instance) return;
  *dueBadge = DueBadge{LevelManager::Session().CurrentLevelIndex, LevelManager::Session().CurrentLevelID};
  MiniGameSystemManager::MiniGameFinished->AddOnce(MiniGameSystemManager::Instance.Get(), &CountBadge);
}

}  // namespace

ProgressionSystemMicroGame::ProgressionSystemMicroGame(ProgressionSystemUI& progressionUI,
                                                       std::vector<std::string> sprites)
    : _progressionUI(progressionUI), _sprites(std::move(sprites)) {}

void ProgressionSystemMicroGame::OnJustBeforeMicroGameActivated() {
  if (!Preferences::HasKey(kPrefKey)) {
    Preferences::SetInt(kPrefKey, 0);
    Preferences::Flush();
  }
  _finishedAchievementCount = Preferences::GetInt(kPrefKey);
  // The rule lets no cycle shorter than one level open it; one that changes meanwhile is read as one.
  _allPointsCount = std::max(1, GameConfig::ProgressionCycle());
  _currentOpenedPointsCount = LevelManager::Session().CurrentLevelIndex % _allPointsCount;
  _progressionUI.UIAnimationsFinished.Add(this, &Progression::OnUIAnimationsFinished);
  _progressionUI.Initialize(_allPointsCount, BadgeSprite());
}

std::string ProgressionSystemMicroGame::BadgeSprite() const {
  if (_sprites.empty()) return {};
  return _sprites[static_cast<size_t>(std::clamp(_finishedAchievementCount, 0, static_cast<int>(_sprites.size()) - 1))];
}

void ProgressionSystemMicroGame::OnJustAfterMicroGameActivated() {
  _progressionUI.InitializeAfterOpening(_currentOpenedPointsCount);
}

void ProgressionSystemMicroGame::OnJustBeforeMicroGameDeActivated() {
  _progressionUI.UIAnimationsFinished.Remove(this, &Progression::OnUIAnimationsFinished);
}

void ProgressionSystemMicroGame::OnMicroGameClosing(bool) {
  _progressionUI.OpenPoint(_currentOpenedPointsCount);
  ++_currentOpenedPointsCount;
  if (_currentOpenedPointsCount >= _allPointsCount) CountBadgeWhenTheGameEnds();
}

void ProgressionSystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  _progressionUI.SpeedUpForForceClose(_currentOpenedPointsCount - 1);
}

}  // namespace zv::progression
