/*
 * Fills one attribute bar by a gain, in one tween or, when the sum passes 100, in two with the
 * level going up between them. StartFill works out the plan, FillTo runs each leg, and
 * FillCompleted is raised after the last. Initialize must come first, since it sets the level and
 * percentage that the fill starts from.
 */
#include "game/screens/popups/levelend/LevelEndWithAnimationBar.h"

#include <cmath>

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv {
namespace {

constexpr float kFillTime = 1;
/// Each of the two legs of a fill that passes a level.
constexpr float kLegTime = 0.5f;
constexpr float kSpeedUp = 10;

/// The next multiple of ten above the level: 7 gives 10, and 10 gives 20.
int NextMilestone(int level) { return level / 10 * 10 + 10; }

}  // namespace

void LevelEndWithAnimationBar::Initialize(int level, float percentage) {
  _fromPercentage = percentage;
  _fromLevel = _toLevel = level;
  ShowLevel(level);
  ShowPercentage(percentage);
}

void LevelEndWithAnimationBar::ShowLevel(int level) {
  _parts.leftText.SetText(fmt::format("Level {}", level));
  _parts.rightText.SetText(fmt::format("{}/{}", level, NextMilestone(level)));
}

void LevelEndWithAnimationBar::ShowPercentage(float percentage) {
  _parts.percentText.SetText(fmt::format("{}%", static_cast<int>(percentage)));
  _parts.image.SetFillAmount(percentage / 100);
}

// From 80, a gain of 10 fills to 90 in one second. From 90 it reaches exactly 100, so the level
// goes up and the bar stays full. From 95 it gives 105: half a second to 100, then half a second
// from 0 to 5.
void LevelEndWithAnimationBar::StartFill(float gain) {
  _toPercentage = _fromPercentage + gain;
  _goOver = _toPercentage > 100;
  _changeText = _toPercentage >= 100;
  if (_changeText) _toLevel = _fromLevel + 1;
  _hardTweenTime = _tweenTime = _goOver ? kLegTime : kFillTime;
  _fillTween.Cancel();
  FillTo(_fromPercentage, std::min(_toPercentage, 100.0f), [this] { OnFirstFillCompleted(); });
}

void LevelEndWithAnimationBar::FillTo(float from, float to, std::function<void()> onComplete) {
  _fillTween = Tween::Value(Object(), from, to, _tweenTime,
                            [this](float value) {
                              ShowPercentage(value);
                              VibrationManager::Vibrate();
                            })
                   .SetEase(Ease::OutQuad)
                   .Unscaled()
                   .OnComplete(std::move(onComplete));
}

void LevelEndWithAnimationBar::OnFirstFillCompleted() {
  if (_changeText) {
    ShowLevel(_toLevel);
    VibrationManager::Vibrate(HapticKind::Success);
    SoundManager::PlayOneShot(SoundTypes::Score);
    _parts.animator.SetTrigger("ScaleUp");
  }
  if (!_goOver) return FillCompleted.Raise();
  // The second leg raises the event directly, so the level-up effects are not repeated.
  FillTo(0, std::fmod(_toPercentage, 100.0f), [this] { FillCompleted.Raise(); });
}

void LevelEndWithAnimationBar::StopFill() {
  _tweenTime = _hardTweenTime / kSpeedUp;
  if (_fillTween.IsActive()) _fillTween.SetDuration(_tweenTime);
}

}  // namespace zv
