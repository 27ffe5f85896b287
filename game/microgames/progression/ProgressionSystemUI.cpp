/*
 * Plays what a closing level shows: the bar fills one point, and if that was the end point a badge
 * is made and played after it. UIAnimationsFinished is raised when the last of these is over, so
 * the badge holds it back.
 */
#include "game/microgames/progression/ProgressionSystemUI.h"

namespace zv::progression {

using UI = ProgressionSystemUI;

void ProgressionSystemUI::Initialize(int pointCountEndIncluded, const std::string& endPointSprite) {
  _endSprite = endPointSprite;
  _progressionBar.Initialize(pointCountEndIncluded, endPointSprite);
}

// With no point left to fill, there is nothing to wait for.
void ProgressionSystemUI::OpenPoint(int pointIndex) {
  _progressionBar.PointClosed.Add(this, &UI::OnPointClosed);
  if (!_progressionBar.OpenPoint(pointIndex)) UIAnimationsFinished.Raise();
}

void ProgressionSystemUI::SpeedUpForForceClose(int pointIndex) {
  _progressionBar.SpeedUpForForceClose(pointIndex);
  // Kept because the badge may not exist yet: if the end point is still filling, OnPointClosed
  // makes the badge later and speeds it up from this flag.
  _speedUpForForceClose = true;
  if (_achievement) _achievement->SpeedUpForForceClose();
}

void ProgressionSystemUI::OnPointClosed(bool achievement) {
  _progressionBar.PointClosed.Remove(this, &UI::OnPointClosed);
  if (!achievement) return UIAnimationsFinished.Raise();
  _achievement = _achievementPrefab(Object());
  _achievement->Initialize(_endSprite);
  _achievement->AnimClosingFinished.Add(this, &UI::OnAchievementClosed);
  _achievement->PlayAnimation();
  if (_speedUpForForceClose) _achievement->SpeedUpForForceClose();
}

void ProgressionSystemUI::OnAchievementClosed() {
  _achievement->AnimClosingFinished.Remove(this, &UI::OnAchievementClosed);
  UIAnimationsFinished.Raise();
}

}  // namespace zv::progression
