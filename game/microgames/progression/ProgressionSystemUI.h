#pragma once

#include "game/microgames/progression/ProgressionSystemAchievement.h"
#include "game/microgames/progression/ProgressionSystemBar.h"

namespace zv::progression {

/// The progression bar with the badge that its end point earns.
class ProgressionSystemUI : public Component {
 public:
  /// Makes the badge's show under the interface.
  using AchievementTemplate = std::function<ProgressionSystemAchievement&(GameObject& ui)>;

  /// What the closing of a level shows has played out.
  Event<> UIAnimationsFinished;

  ProgressionSystemUI(AchievementTemplate achievement, ProgressionSystemBar& progressionBar)
      : _achievementPrefab(std::move(achievement)), _progressionBar(progressionBar) {}

  void Initialize(int pointCountEndIncluded, const std::string& endPointSprite);
  void InitializeAfterOpening(int filledPointCount) { _progressionBar.InitializeAfterOpening(filledPointCount); }
  void OpenPoint(int pointIndex);
  /// The point's fill, and the badge's show after it, play three times as fast.
  void SpeedUpForForceClose(int pointIndex);

 private:
  void OnPointClosed(bool achievement);
  void OnAchievementClosed();

  AchievementTemplate _achievementPrefab;
  Ref<ProgressionSystemAchievement> _achievement;
  ProgressionSystemBar& _progressionBar;
  std::string _endSprite;
  bool _speedUpForForceClose = false;
};

}  // namespace zv::progression
