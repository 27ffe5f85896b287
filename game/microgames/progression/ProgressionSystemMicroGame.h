#pragma once

#include <string>
#include <vector>

#include "game/framework/microgame/MicroGameManager.h"
#include "game/microgames/progression/ProgressionSystemUI.h"

namespace zv::progression {

/// A bar of points beside play, one a level, of the length of the configuration's progression cycle. The level's
/// point fills as it closes; the last point of a cycle earns a badge, and the badges are counted in the save.
class ProgressionSystemMicroGame : public MicroGameManager {
 public:
  /// The number of badges collected so far.
  static constexpr const char* kPrefKey = "__PROGRESSION_DATA__";

  /// `sprites` pictures the badges in the order in which they are earned.
  ProgressionSystemMicroGame(ProgressionSystemUI& progressionUI, std::vector<std::string> sprites);

  void ForceMicroGameClosing(bool rewardedWatched) override;

 private:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnMicroGameClosing(bool rewardedWatched) override;

  void OnUIAnimationsFinished() { DeActivateMicroGame(false); }
  /// The badge being worked towards. Past the last picture, the last one stands for every further badge.
  std::string BadgeSprite() const;

  ProgressionSystemUI& _progressionUI;
  std::vector<std::string> _sprites;
  int _currentOpenedPointsCount = 0;
  int _allPointsCount = 0;
  int _finishedAchievementCount = 0;
};

}  // namespace zv::progression
