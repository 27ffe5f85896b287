#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/input/TweenWrapper.h"

namespace zv {

/// One attribute on the training-day board: its level, the way to the next multiple of ten, and a bar that fills by
/// the level's gain. Its animator plays "ScaleUp" when the level goes up.
class LevelEndWithAnimationBar : public Component {
 public:
  struct Parts {
    Animator& animator;
    Text& leftText;
    Text& rightText;
    Text& percentText;
    Image& image;
  };

  Event<> FillCompleted;

  explicit LevelEndWithAnimationBar(Parts parts) : _parts(parts) {}

  void Initialize(int level, float percentage);
  /// Fills by `gain` percentage points, over at most one level.
  void StartFill(float gain);
  /// Lets the rest of the fill run ten times faster.
  void StopFill();

 private:
  void ShowLevel(int level);
  void ShowPercentage(float percentage);
  void FillTo(float from, float to, std::function<void()> onComplete);
  void OnFirstFillCompleted();

  Parts _parts;
  TweenWrapper _fillTween;
  float _fromPercentage = 0;
  float _toPercentage = 0;
  int _fromLevel = 0;
  int _toLevel = 0;
  bool _goOver = false;
  bool _changeText = false;
  float _hardTweenTime = 1;
  float _tweenTime = 1;
};

}  // namespace zv
