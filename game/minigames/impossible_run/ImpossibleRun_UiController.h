#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv::impossible_run {

/// Why a race ended, each with a message of its own.
enum class RaceEnd { StaminaFinished, TooSlow, TooFast, HundredYards };

/// The race's bars of stamina and speed, its distance, its messages and its two-step tutorial.
class ImpossibleRun_UiController : public Component {
 public:
  struct Parts {
    Image& staminaBar;
    Image& speedBar;
    Animator& speedShake;  ///< "Shake" while the speed is low.
    Text& distance;
    GameObject& staminaFinished;
    GameObject& tooSlow;
    GameObject& tooFast;
    GameObject& handredYard;
    GameObject& tutorialTap;   ///< The first step: how to run.
    GameObject& tutorialBars;  ///< The second: what to keep the bars at.
  };
  static constexpr float kShakeBelow = 0.3f;

  explicit ImpossibleRun_UiController(const Parts& parts) : _parts(parts) {}

  void Reset(float stamina, float speed);
  void Show(float stamina, float speed, float distance);
  void ShowEnd(RaceEnd end);
  /// 0 and 1 are the tutorial's steps; anything else hides it.
  void ShowTutorialStep(int step);
  bool IsOnFirstTutorialStep() const { return _parts.tutorialTap.IsActive(); }

 private:
  Parts _parts;
};

}  // namespace zv::impossible_run
