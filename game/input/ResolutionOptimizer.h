#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/AppLocal.h"
#include "engine/scene/GameObject.h"

namespace zv {

/// Lowers the resolution of the game's picture when a level ran below the target frame rate, at the start of the
/// next. It measures only during levels, and never raises the resolution again in a run. The interface, screen
/// units and touches stay as they are.
class ResolutionOptimizer : public Component {
 public:
  static constexpr int kTargetFrameRate = 60;
  /// The smallest ratio that a measurement reports.
  static constexpr float kMinRatio = 0.5f;

  /// The running mean of the measurements since the last change; 0 before the first.
  static float AverageRatio() { return _ratios->average; }
  /// Of the resolution in force.
  static float CurrentSetRatio() { return _ratios->currentSet; }

  /// Applies the smallest average seen so far.
  void ResolutionSet();

 private:
  void OnCreate() override;
  void OnStart() override { SetEnabled(false); }
  void OnUpdate() override;
  void OnLevelStarted();

  struct Ratios {
    float average = 0;
    float currentSet = 1;
  };
  static inline AppLocal<Ratios> _ratios;

  Tween _delayedSet;
  Tween _refresh;
  int _avgRatioItemCount = 0;
  int _count = 0;
  float _timePassed = 0;
  float _totalRate = 0;
  float _minSetRatio = 1;
  bool _isFirstLevel = true;
};

}  // namespace zv
