/*
 * Judges a tap against the centres as they lie at that moment. Init refills the list of remaining
 * centres, and a hit or the joker takes one off and records its percentage. When the list is empty
 * the run ends with the average, and further taps and jokers are ignored until the next Init.
 */
#include "game/minigames/find_center/FindCenter_Controller.h"

#include <numeric>

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"

namespace zv::find_center {
namespace {

constexpr float kTooFarTime = 0.7f;
constexpr float kEndDelay = 0.5f;

float DistanceTo(const FindCenter_Center& center, Vec2 point) { return glm::distance(center.Figure().Center(), point); }

}  // namespace

void FindCenter_Controller::Init() {
  _scores.clear();
  _currentCenters = _centers;
  kit::FadeIn(_shapes);
  for (FindCenter_Center* center : _centers) {
    center->ResetLine();
    center->Figure().Init();
  }
  SoundManager::InitializeComboPitch(0.9f, 0.2f, 1.5f, 30);
}

void FindCenter_Controller::Tap(Vec2 fingerPos) {
  if (_currentCenters.empty()) return;
  Tapped.Raise(fingerPos);
  const auto isNearer = [fingerPos](auto* a, auto* b) { return DistanceTo(*a, fingerPos) < DistanceTo(*b, fingerPos); };
  FindCenter_Center& nearest = **std::min_element(_currentCenters.begin(), _currentCenters.end(), isNearer);
  // At exactly 140 units the score would be 0, so that already counts as a miss.
  if (DistanceTo(nearest, fingerPos) >= kHitDistance) return Miss();
  SoundManager::PlayOneShotComboSound(SoundTypes::FindCenter_Pop);
  Score(nearest, fingerPos);
}

void FindCenter_Controller::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame || _currentCenters.empty()) return;
  FindCenter_Center& first = *_currentCenters.front();
  Revealed.Raise(first.Figure().Center());
  Score(first, first.Figure().Center());
}

void FindCenter_Controller::Miss() {
  VibrationManager::Vibrate(HapticKind::Warning);
  _tooFar.Show("Too far!");
  // Without this, a second miss 0.5 s after the first would lose its message 0.2 s later, to the
  // first one's timer.
  _tooFarTimeout.Cancel();
  _tooFarTimeout = Tween::DelayedCall(Object(), kTooFarTime, [this] { _tooFar.Hide(); });
}

void FindCenter_Controller::Score(FindCenter_Center& center, Vec2 tap) {
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  std::erase(_currentCenters, &center);
  // A tap 35 units off gives 100 - 35 / 140 * 100 = 75; the joker passes the centre itself and
  // gets 100.
  _scores.push_back(100 - DistanceTo(center, tap) / kHitDistance * 100);
  center.SetLine(_scores.back(), tap);
  if (!_currentCenters.empty()) return;
  if (_game.IsChallengeLevel()) return EndLevel();
  // The pause leaves the last mark on show before the shapes fade out.
  Tween::DelayedCall(Object(), kEndDelay, [this] { EndLevel(); });
}

void FindCenter_Controller::EndLevel() {
  const float average = std::accumulate(_scores.begin(), _scores.end(), 0.0f) / static_cast<float>(_scores.size());
  kit::FadeOut(_shapes);
  _game.UpdateScore(average);
  _game.Finish(average);
}

}  // namespace zv::find_center
